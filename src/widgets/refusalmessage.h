// The one message by which a page refuses a zero or negative input.
#pragma once

#include <QString>

class QWidget;

namespace kv
{

QString refusalCaption();
QString refusalText();

// Shows the modal message over `parent` and returns when the user closes it
// (OK, Enter or Esc: the message has one answer). The dialog is created for
// this showing and destroyed before the call returns.
void showRefusalMessage(QWidget* parent);

} // namespace kv
