// A read-only one-line result field: only the program writes it, whatever
// the length. A text too long for the field is drawn smaller until it fits;
// one that fits at no legible size shows its start.
#pragma once

#include <QLineEdit>

namespace kv
{

class ResultField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);

    // The width the text is drawn in.
    int textRoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    QFont naturalFont_;
    bool fitting_ = false;
};

} // namespace kv
