// The running kvintora.exe as a Windows screen reader reads it: through UI
// Automation (IUIAutomation, in a process of its own), as Narrator and NVDA
// do. What the AT-SPI test asserts on Linux is asserted here: names and
// control types, values, the focus after start, Tab, F9 and F8, a drop-down
// list's chosen row, the page tabs, the check box and the radio items, and
// "Bravonix" opening the about box.
//
// Wine's UI Automation (Wine 10) reads names, control types and the other
// element properties, but has no patterns yet: an element's Value, Toggle,
// SelectionItem or Invoke pattern cannot be had, nor their properties; and
// GetFocusedElement stops at an unnamed pane for the window's client area
// instead of asking the window's own provider for its focused element.
// uiaprobe shows which of these the machine delivers, with a minimal
// provider of its own and no Qt, and how each falls short (the HRESULT, the
// value's type). A check that needs one of them is an expected failure
// (XFAIL, with that reason) only where it falls short exactly as the probe
// found; a wrong value, another HRESULT or a question the probe did not
// answer fails, and so does an expected failure that passes. What the properties show in
// their place is checked everywhere: the one element whose HasKeyboardFocus
// is true, that each field and result offers the Value pattern (its
// read-only flag), which elements are shown.
#include <windows.h>

#include <initguid.h>

#include <ole2.h>
#include <uiautomation.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QRect>
#include <QTest>
#include <QThread>

#include <functional>
#include <optional>

namespace {

const QString kWindowTitle = QStringLiteral("Kvintora kalkulátor");
const QString kAboutTitle = QStringLiteral("Kvintora kalkulátor névjegye");
const QStringList kPages{QStringLiteral("SPL"), QStringLiteral("Erősítés"),
                         QStringLiteral("Limiter"), QStringLiteral("URI")};

// A COM pointer that releases what it holds.
template <typename T>
class Com {
public:
    Com() = default;
    Com(const Com& other) : p_(other.p_)
    {
        if (p_)
            p_->AddRef();
    }
    Com& operator=(Com other)
    {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Com()
    {
        if (p_)
            p_->Release();
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** put()
    {
        *this = Com();
        return &p_;
    }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};
using Element = Com<IUIAutomationElement>;

// What uiaprobe found this machine's UI Automation to deliver: for each
// question it asks, "yes", or how the answer fell short, in the words this
// test uses for what it reads (a call's HRESULT, the type of a value).
const QStringList kProbeQuestions{
    QStringLiteral("name"),           QStringLiteral("control-type"),
    QStringLiteral("value-pattern-read-only"), QStringLiteral("value-property"),
    QStringLiteral("toggle-property"), QStringLiteral("selected-property"),
    QStringLiteral("children"),       QStringLiteral("child-focus-property"),
    QStringLiteral("focused-element"), QStringLiteral("value-pattern"),
    QStringLiteral("invoke-pattern")};
QMap<QString, QString> probed; // question -> "yes" or how it fell short
QString probeOutput;

// True where the probe found the same gap: `how` is what this test read
// instead of an answer, in the probe's words. Only then is a failure
// expected; another failure (a wrong value, another HRESULT) fails.
bool sameGapAsProbed(const QString& question, const QString& how)
{
    return !how.isEmpty() && probed.value(question) == how;
}

// The reason an expected failure gives.
QByteArray gapReason(const QString& question)
{
    return QStringLiteral("this machine's UI Automation falls short of %1 as uiaprobe found: %2")
        .arg(question, probed.value(question))
        .toUtf8();
}

// Expects the failure of the next check where what was read fell short
// exactly as the probe found for `question`.
#define KV_EXPECT_GAP(question, how)                                                  \
    do {                                                                              \
        if (sameGapAsProbed(QStringLiteral(question), how))                           \
            QEXPECT_FAIL("", gapReason(QStringLiteral(question)).constData(), Continue); \
    } while (false)

IUIAutomation* automation = nullptr;

QString hex(HRESULT result)
{
    return QStringLiteral("0x%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0'));
}

VARIANT property(const Element& element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    // GetCurrentPropertyValue is this with defaults kept; Wine has only this.
    element->GetCurrentPropertyValueEx(id, FALSE, &value);
    return value;
}

QString name(const Element& element)
{
    BSTR text = nullptr;
    if (FAILED(element->get_CurrentName(&text)) || !text)
        return QString();
    const QString result = QString::fromWCharArray(text);
    SysFreeString(text);
    return result;
}

// The description a screen reader reads after an element's name and value.
QString fullDescription(const Element& element)
{
    VARIANT value = property(element, UIA_FullDescriptionPropertyId);
    const QString result =
        value.vt == VT_BSTR && value.bstrVal ? QString::fromWCharArray(value.bstrVal) : QString();
    VariantClear(&value);
    return result;
}

int controlType(const Element& element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    return type;
}

// The Value pattern's read-only flag, the one part of the pattern that Wine
// reads: empty when the element offers no Value pattern.
std::optional<bool> valueReadOnly(const Element& element)
{
    VARIANT value = property(element, UIA_ValueIsReadOnlyPropertyId);
    std::optional<bool> result;
    if (value.vt == VT_BOOL)
        result = value.boolVal == VARIANT_TRUE;
    VariantClear(&value);
    return result;
}

// What was read: a text, or how reading it fell short (then the text says
// so too, so that a comparison with the expected text fails).
struct Read {
    QString text;
    QString shortfall;
};

// A pattern of the element, or how getting it fell short, in uiaprobe's
// words.
template <typename Pattern>
Com<Pattern> pattern(const Element& element, PATTERNID id, REFIID iid, QString* shortfall)
{
    Com<IUnknown> unknown;
    const HRESULT result = element->GetCurrentPattern(id, unknown.put());
    Com<Pattern> wanted;
    if (FAILED(result))
        *shortfall = QStringLiteral("GetCurrentPattern failed with %1").arg(hex(result));
    else if (!unknown)
        *shortfall = QStringLiteral("GetCurrentPattern gave no pattern");
    else if (FAILED(unknown->QueryInterface(iid, reinterpret_cast<void**>(wanted.put()))))
        *shortfall = QStringLiteral("the pattern is not the one asked for");
    return wanted;
}

// The element's value through its Value pattern, as a screen reader reads a
// field.
Read value(const Element& element)
{
    Read read;
    const auto valuePattern = pattern<IUIAutomationValuePattern>(
        element, UIA_ValuePatternId, IID_IUIAutomationValuePattern, &read.shortfall);
    BSTR text = nullptr;
    if (valuePattern && FAILED(valuePattern->get_CurrentValue(&text)))
        read.shortfall = QStringLiteral("the Value pattern gave no value");
    if (!read.shortfall.isEmpty()) {
        read.text = QStringLiteral("<%1>").arg(read.shortfall);
        return read;
    }
    read.text = text ? QString::fromWCharArray(text) : QString();
    SysFreeString(text);
    return read;
}

// A property that only a pattern gives (a toggle's state, an item's
// selection), of the given type; or how reading it fell short, in
// uiaprobe's words.
struct PatternProperty {
    std::optional<int> value;
    QString shortfall;
};
PatternProperty patternProperty(const Element& element, PROPERTYID id, VARTYPE type)
{
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = element->GetCurrentPropertyValueEx(id, FALSE, &value);
    PatternProperty read;
    if (SUCCEEDED(result) && value.vt == type && type == VT_BOOL)
        read.value = value.boolVal == VARIANT_TRUE ? 1 : 0;
    else if (SUCCEEDED(result) && value.vt == type && type == VT_I4)
        read.value = value.lVal;
    else if (FAILED(result))
        read.shortfall = QStringLiteral("the call failed with %1").arg(hex(result));
    else if (value.vt == VT_EMPTY)
        read.shortfall = QStringLiteral("an empty value");
    else
        read.shortfall = QStringLiteral("a value of type %1").arg(value.vt);
    VariantClear(&value);
    return read;
}

// Invokes the element (a screen reader's default action); how it fell short
// where it did, in uiaprobe's words.
QString invoke(const Element& element)
{
    QString shortfall;
    const auto invokePattern = pattern<IUIAutomationInvokePattern>(
        element, UIA_InvokePatternId, IID_IUIAutomationInvokePattern, &shortfall);
    if (invokePattern && FAILED(invokePattern->Invoke()))
        shortfall = QStringLiteral("Invoke failed");
    return shortfall;
}

// What a screen reader gathers of a window in one call: every element
// under it with its name, control type, focus and whether it is shown.
struct Seen {
    Element element;
    QString name;
    int type = 0;
    bool focused = false;
    bool shown = false;
};

QString text(const VARIANT& value)
{
    return value.vt == VT_BSTR && value.bstrVal ? QString::fromWCharArray(value.bstrVal)
                                                : QString();
}

QList<Seen> snapshot(const Element& root)
{
    QList<Seen> seen;
    Com<IUIAutomationCacheRequest> request;
    automation->CreateCacheRequest(request.put());
    for (PROPERTYID id : {UIA_NamePropertyId, UIA_ControlTypePropertyId,
                          UIA_HasKeyboardFocusPropertyId, UIA_IsOffscreenPropertyId})
        request->AddProperty(id);
    Com<IUIAutomationCondition> all;
    automation->CreateTrueCondition(all.put());
    Com<IUIAutomationElementArray> elements;
    if (FAILED(root->FindAllBuildCache(TreeScope_Descendants, all.get(), request.get(),
                                       elements.put())) ||
        !elements)
        return seen;
    int count = 0;
    elements->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        Seen one;
        if (FAILED(elements->GetElement(i, one.element.put())) || !one.element)
            continue;
        const auto cached = [&one](PROPERTYID id) {
            VARIANT value;
            VariantInit(&value);
            one.element->GetCachedPropertyValueEx(id, FALSE, &value);
            return value;
        };
        VARIANT value = cached(UIA_NamePropertyId);
        one.name = text(value);
        VariantClear(&value);
        value = cached(UIA_ControlTypePropertyId);
        one.type = value.vt == VT_I4 ? value.lVal : 0;
        value = cached(UIA_HasKeyboardFocusPropertyId);
        one.focused = value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
        value = cached(UIA_IsOffscreenPropertyId);
        one.shown = !(value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE);
        seen.append(one);
    }
    return seen;
}

QString describe(const Seen& one)
{
    return QStringLiteral("%1 \"%2\"%3%4")
        .arg(one.type)
        .arg(one.name)
        .arg(one.focused ? QStringLiteral(" (focused)") : QString())
        .arg(one.shown ? QString() : QStringLiteral(" (hidden)"));
}

// Every shown element of a snapshot with this name and control type.
QList<Element> shownNamed(const QList<Seen>& seen, const QString& wanted, int type)
{
    QList<Element> found;
    for (const Seen& one : seen) {
        if (one.type == type && one.name == wanted && one.shown)
            found.append(one.element);
    }
    return found;
}

// The focused element, as a screen reader asks for it; how the answer
// falls short of an element of `root`'s named `wanted`, in uiaprobe's words.
Element focused(const QString& wanted, const QString& windowName, QString* shortfall)
{
    Element element;
    const HRESULT result = automation->GetFocusedElement(element.put());
    if (FAILED(result) || !element) {
        *shortfall = QStringLiteral("GetFocusedElement gave nothing (%1)").arg(hex(result));
        return element;
    }
    BSTR text = nullptr;
    element->get_CurrentName(&text);
    const QString focusName = text ? QString::fromWCharArray(text) : QString();
    SysFreeString(text);
    if (focusName != wanted) {
        *shortfall = QStringLiteral("GetFocusedElement gave an element of control type %1%2")
                         .arg(controlType(element))
                         .arg(focusName.isEmpty()          ? QStringLiteral(" with no name")
                              : focusName == windowName    ? QStringLiteral(" named as the window")
                                                           : QStringLiteral(" with another name"));
    }
    return element;
}

QString describe(const Element& element)
{
    if (!element)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\"").arg(controlType(element)).arg(name(element));
}

// The one element under `root` that says it has the keyboard focus. Qt's
// page tabs say so of the current tab wherever the focus is (a fault of
// Qt's own tab accessibility): tabs are left out.
Element focusedUnder(const Element& root)
{
    QList<Element> found;
    for (const Seen& one : snapshot(root)) {
        if (one.focused && one.type != UIA_TabItemControlTypeId)
            found.append(one.element);
    }
    return found.size() == 1 ? found.first() : Element();
}

// Every element of a snapshot, one a line, for a failure's message.
QString listed(const QList<Seen>& seen)
{
    QStringList all;
    for (const Seen& one : seen)
        all << describe(one);
    return all.join(QLatin1String("\n  "));
}

HWND findWindow(const QString& title)
{
    return FindWindowW(nullptr, reinterpret_cast<const wchar_t*>(title.utf16()));
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QThread::msleep(50);
    }
    return true;
}

void send(const QList<INPUT>& inputs)
{
    QList<INPUT> list = inputs;
    SendInput(static_cast<UINT>(list.size()), list.data(), sizeof(INPUT));
    QThread::msleep(250);
}

INPUT key(WORD code, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A key as a user presses it, with Ctrl held when asked.
void press(WORD code, bool control = false)
{
    QList<INPUT> inputs;
    if (control)
        inputs << key(VK_CONTROL, false);
    inputs << key(code, false) << key(code, true);
    if (control)
        inputs << key(VK_CONTROL, true);
    send(inputs);
}

void typeDigits(const QString& digits)
{
    for (QChar digit : digits)
        press(static_cast<WORD>(digit.unicode()));
}

void clickAt(const QPoint& point)
{
    SetCursorPos(point.x(), point.y());
    INPUT down = {};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    INPUT up = down;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    send({down, up});
}

QRect rectangle(const Element& element)
{
    RECT box = {};
    element->get_CurrentBoundingRectangle(&box);
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

} // namespace

class TestUia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void focusFollowsTheKeyboard();
    void namesAndControlTypes_data();
    void namesAndControlTypes();
    void fieldsAndResultsOfferTheirValues();
    void pageTabs();
    void listCheckBoxAndRadioItems();
    void makerPanelOpensTheAboutBox();
    void statusBarHoldsTheClockAndTheMaker();
    void calculatorDescribesItsKeys();

private:
    void turnToPage(int page);
    QList<Seen> seenWith(const QString& wanted, int type);
    Element find(const QString& wanted, int type);
    Element focusIs(const QString& wanted, int type);
    bool tabTo(const QString& wanted);

    QProcess program_;
    HWND window_ = nullptr;
    Element root_;
    int page_ = 0;
};

void TestUia::initTestCase()
{
    QVERIFY(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    QVERIFY(SUCCEEDED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IUIAutomation, reinterpret_cast<void**>(&automation))));

    QProcess probe;
    probe.start(QStringLiteral(KV_UIA_PROBE_PATH), {});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    probeOutput = QString::fromLocal8Bit(probe.readAllStandardOutput());
    // Each line: "question: yes" or "question: no (how it fell short)".
    static const QRegularExpression line(QStringLiteral("^([a-z-]+): (yes|no \\((.*)\\))$"));
    for (const QString& text : probeOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text.trimmed());
        QVERIFY2(match.hasMatch(), qPrintable(QLatin1String("uiaprobe said: ") + text));
        probed[match.captured(1)] =
            match.captured(2) == QLatin1String("yes") ? QStringLiteral("yes") : match.captured(3);
    }
    qInfo().noquote() << "What this machine's UI Automation delivers (uiaprobe):\n"
                      << probeOutput.trimmed();
    // Every question answered, no other.
    QStringList asked = probed.keys();
    QStringList expected = kProbeQuestions;
    asked.sort();
    expected.sort();
    QCOMPARE(asked, expected);
    // What every check relies on; the focus is read by its property where
    // GetFocusedElement falls short.
    for (const char* needed : {"name", "control-type", "value-pattern-read-only", "children",
                               "child-focus-property"})
        QVERIFY2(probed.value(QString::fromLatin1(needed)) == QLatin1String("yes"),
                 qPrintable(probeOutput));
}

// Each test starts the program afresh, in its own folder, as its Start-menu
// entry starts it.
void TestUia::init()
{
    const QFileInfo path(QStringLiteral(KV_APP_PATH));
    program_.setWorkingDirectory(path.absolutePath());
    program_.start(path.absoluteFilePath(), {});
    QVERIFY(program_.waitForStarted());
    QVERIFY2(waitFor([this] { return (window_ = findWindow(kWindowTitle)) != nullptr; }, 60000),
             "no window titled \"Kvintora kalkulátor\"");
    SetForegroundWindow(window_);
    QVERIFY(waitFor([this] { return GetForegroundWindow() == window_; }));
    QVERIFY(SUCCEEDED(automation->ElementFromHandle(window_, root_.put())) && root_);
    page_ = 0;
}

// The window closes as a user closes it, and the program ends with 0.
void TestUia::cleanup()
{
    root_ = Element();
    if (window_)
        PostMessageW(window_, WM_CLOSE, 0, 0);
    window_ = nullptr;
    if (!program_.waitForFinished(20000)) {
        program_.kill();
        program_.waitForFinished();
        QFAIL("the program did not end when its window was closed");
    }
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

void TestUia::cleanupTestCase()
{
    if (automation)
        automation->Release();
    automation = nullptr;
    CoUninitialize();
}

void TestUia::turnToPage(int page)
{
    while (page_ != page) {
        press(VK_TAB, true);
        page_ = (page_ + 1) % kPages.size();
    }
}

// A snapshot of the window once it shows one element with this name and
// control type (a page turned to, a control that a choice shows).
QList<Seen> TestUia::seenWith(const QString& wanted, int type)
{
    QList<Seen> seen;
    waitFor([&] {
        seen = snapshot(root_);
        return shownNamed(seen, wanted, type).size() == 1;
    });
    return seen;
}

// The one shown element with this name and control type.
Element TestUia::find(const QString& wanted, int type)
{
    const QList<Seen> seen = seenWith(wanted, type);
    const QList<Element> found = shownNamed(seen, wanted, type);
    if (found.size() == 1)
        return found.first();
    qWarning().noquote() << "found" << found.size() << "shown" << type << wanted << "among:\n "
                         << listed(seen);
    return Element();
}

// The element with the focus, once it is this one: the one element that
// says it has the focus.
Element TestUia::focusIs(const QString& wanted, int type)
{
    Element now;
    const bool right = waitFor([&] {
        now = focusedUnder(root_);
        return now && name(now) == wanted && controlType(now) == type;
    });
    if (right)
        return now;
    qWarning().noquote() << "the focus is not on" << type << wanted << "but among:\n "
                         << listed(snapshot(root_));
    return Element();
}

// The focus is on this element, and GetFocusedElement gives it too (an
// expected failure where the machine's GetFocusedElement does not reach the
// window's own provider).
#define KV_FOCUS_IS(wanted, type)                                                  \
    do {                                                                           \
        const Element expected = focusIs(QStringLiteral(wanted), type);            \
        QVERIFY(expected);                                                         \
        QString shortfall;                                                         \
        const Element asked = focused(QStringLiteral(wanted), kWindowTitle, &shortfall); \
        KV_EXPECT_GAP("focused-element", shortfall);                               \
        QCOMPARE(describe(asked), describe(expected));                             \
    } while (false)

// Tab, as a keyboard user presses it, until the focus is on `wanted`.
bool TestUia::tabTo(const QString& wanted)
{
    for (int presses = 0; presses < 20; ++presses) {
        const Element now = focusedUnder(root_);
        if (now && name(now) == wanted)
            return true;
        press(VK_TAB);
    }
    return false;
}

// Start, Tab, F9, F8 on the SPL page: the focus a screen reader announces.
void TestUia::focusFollowsTheKeyboard()
{
    KV_FOCUS_IS("Hangfal max P (W)", UIA_EditControlTypeId);
    typeDigits(QStringLiteral("100"));
    press(VK_TAB);
    KV_FOCUS_IS("Hangfal érzékenység (dB/1W/1m)", UIA_EditControlTypeId);
    typeDigits(QStringLiteral("90"));
    press(VK_TAB);
    KV_FOCUS_IS("Hangfaltól való táv. (m)", UIA_EditControlTypeId);
    typeDigits(QStringLiteral("10"));
    press(VK_F9);
    KV_FOCUS_IS("Hangnyomás 1m", UIA_EditControlTypeId);
    const Element result = focusIs(QStringLiteral("Hangnyomás 1m"), UIA_EditControlTypeId);
    const Read read = value(result);
    KV_EXPECT_GAP("value-pattern", read.shortfall);
    QCOMPARE(read.text, QStringLiteral("110 dB"));
    press(VK_F8);
    KV_FOCUS_IS("Hangfal max P (W)", UIA_EditControlTypeId);
}

void TestUia::namesAndControlTypes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("types");

    // Fields are named by their captions with their units, as on Linux; a page is a group named by its tab.
    QTest::newRow("SPL") << 0
                         << QStringList{"SPL", "Bemenő adatok", "Hangfal max P (W)",
                                        "Hangfal érzékenység (dB/1W/1m)",
                                        "Hangfaltól való táv. (m)",
                                        "W", "Számítás", "Bemenetek törlése",
                                        "Előzmények", "Hangnyomás 1m", "Hangnyomás Xm"}
                         << QList<int>{UIA_GroupControlTypeId, UIA_GroupControlTypeId,
                                       UIA_EditControlTypeId, UIA_EditControlTypeId,
                                       UIA_EditControlTypeId,
                                       UIA_TextControlTypeId, UIA_ButtonControlTypeId,
                                       UIA_ButtonControlTypeId, UIA_ListControlTypeId,
                                       UIA_EditControlTypeId, UIA_EditControlTypeId};
    QTest::newRow("Erősítés") << 1
                              << QStringList{"Erősítés", "Bemenő adatok", "Kimenő adatok"}
                              << QList<int>{UIA_GroupControlTypeId, UIA_GroupControlTypeId,
                                            UIA_GroupControlTypeId};
    QTest::newRow("Limiter")
        << 2
        << QStringList{"Limiter", "A hangfal típusa", "Az erősítő típusa", "Limiter típusa",
                       "Az erősítő erősítése (dB)", "Küszöbszint", "CPP", "RMS", "Umax (V)",
                       "Umax (dBu)"}
        << QList<int>{UIA_GroupControlTypeId, UIA_ComboBoxControlTypeId,
                      UIA_ComboBoxControlTypeId, UIA_ComboBoxControlTypeId,
                      UIA_EditControlTypeId, UIA_EditControlTypeId, UIA_EditControlTypeId,
                      UIA_EditControlTypeId, UIA_EditControlTypeId, UIA_EditControlTypeId};
    QTest::newRow("URI") << 3
                         << QStringList{"URI", "Soros kapcsolás", "Kapcsolás típusa", "R1",
                                        "Eredő ellenállás számítása", "Kapcsolási rajz"}
                         << QList<int>{UIA_GroupControlTypeId, UIA_GroupControlTypeId,
                                       UIA_ComboBoxControlTypeId, UIA_EditControlTypeId,
                                       UIA_ButtonControlTypeId, UIA_ImageControlTypeId};
}

// Each page's controls by name and control type, and the window's own.
void TestUia::namesAndControlTypes()
{
    QFETCH(int, page);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, types);
    turnToPage(page);
    const QList<Seen> seen = seenWith(kPages[page], UIA_GroupControlTypeId);
    for (const char* button : {"Rendszermenü", "Kis méret", "Felgördítés", "Bezárás", "Bravonix"}) {
        names << QString::fromUtf8(button);
        types << UIA_ButtonControlTypeId;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(shownNamed(seen, names[i], types[i]).size() == 1,
                 qPrintable(names[i] + QLatin1String(" among:\n  ") + listed(seen)));
    }
    // Each input's calculator button is named as it says.
    if (page == 0)
        QCOMPARE(shownNamed(seen, QStringLiteral("Számológép"), UIA_ButtonControlTypeId).size(), 3);
}

// The window's status bar is a StatusBar to a screen reader, holding the
// clock's text and the maker panel ("read the status bar").
void TestUia::statusBarHoldsTheClockAndTheMaker()
{
    QList<Seen> seen;
    QList<Element> bars;
    waitFor([&] {
        seen = snapshot(root_);
        bars = shownNamed(seen, QString(), UIA_StatusBarControlTypeId);
        return bars.size() == 1;
    });
    QVERIFY2(bars.size() == 1, qPrintable(listed(seen)));
    const QList<Seen> inside = snapshot(bars.first());
    const QRegularExpression clock(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d  \\d\\d:\\d\\d:\\d\\d$"));
    qsizetype clocks = 0;
    for (const Seen& one : inside)
        clocks += one.type == UIA_TextControlTypeId && one.shown && clock.match(one.name).hasMatch();
    QVERIFY2(clocks == 1, qPrintable(listed(inside)));
    QCOMPARE(shownNamed(inside, QStringLiteral("Bravonix"), UIA_ButtonControlTypeId).size(), 1);
}

// The field's calculator, opened from the keyboard, describes what its keys
// that end a calculation do.
void TestUia::calculatorDescribesItsKeys()
{
    KV_FOCUS_IS("Hangfal max P (W)", UIA_EditControlTypeId);
    send({key(VK_MENU, false), key(VK_DOWN, false), key(VK_DOWN, true), key(VK_MENU, true)});
    // The calculator is a window of its own (a popup) of the program's.
    Element display;
    QList<Seen> seen;
    waitFor([&] {
        const DWORD program = static_cast<DWORD>(program_.processId());
        for (HWND popup = GetTopWindow(nullptr); popup; popup = GetWindow(popup, GW_HWNDNEXT)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(popup, &owner);
            if (owner != program || popup == window_ || !IsWindowVisible(popup))
                continue;
            Element root;
            if (FAILED(automation->ElementFromHandle(popup, root.put())) || !root)
                continue;
            seen = snapshot(root);
            const QList<Element> found =
                shownNamed(seen, QStringLiteral("Kijelző"), UIA_EditControlTypeId);
            if (found.size() == 1) {
                display = found.first();
                return true;
            }
        }
        return false;
    });
    QVERIFY2(display, qPrintable(listed(seen)));
    QCOMPARE(fullDescription(display), QStringLiteral("Enter: egyenlő. Ctrl+Enter: az eredmény a mezőbe. "
                                         "Esc: bezárás, az eredmény elvész."));
    press(VK_ESCAPE);
}

// A screen reader reads a field by its Value pattern: inputs can be written,
// results only read.
void TestUia::fieldsAndResultsOfferTheirValues()
{
    // From the first input, where the focus starts.
    typeDigits(QStringLiteral("100"));
    press(VK_TAB);
    typeDigits(QStringLiteral("90"));
    press(VK_TAB);
    typeDigits(QStringLiteral("10"));
    press(VK_F9);
    const QList<Seen> seen = seenWith(QStringLiteral("Hangnyomás 1m"), UIA_EditControlTypeId);
    const QList<std::pair<QString, std::pair<bool, QString>>> fields{
        {QStringLiteral("Hangfal max P (W)"), {false, QStringLiteral("100")}},
        {QStringLiteral("Hangfal érzékenység (dB/1W/1m)"), {false, QStringLiteral("90")}},
        {QStringLiteral("Hangfaltól való táv. (m)"), {false, QStringLiteral("10")}},
        {QStringLiteral("Hangnyomás 1m"), {true, QStringLiteral("110 dB")}},
        {QStringLiteral("Hangnyomás Xm"), {true, QStringLiteral("90 dB")}},
    };
    for (const auto& [fieldName, expected] : fields) {
        const QList<Element> found = shownNamed(seen, fieldName, UIA_EditControlTypeId);
        QVERIFY2(found.size() == 1, qPrintable(fieldName));
        const Element field = found.first();
        QCOMPARE(valueReadOnly(field), std::optional<bool>(expected.first));
        const Read read = value(field);
        KV_EXPECT_GAP("value-pattern", read.shortfall);
        QCOMPARE(read.text, expected.second);
    }
}

// The tabs name the pages; the selected one is the page shown, and only its
// group is shown.
void TestUia::pageTabs()
{
    for (int page = 0; page < kPages.size(); ++page) {
        turnToPage(page);
        const QList<Seen> seen = seenWith(kPages[page], UIA_GroupControlTypeId);
        for (int tab = 0; tab < kPages.size(); ++tab) {
            const QList<Element> items = shownNamed(seen, kPages[tab], UIA_TabItemControlTypeId);
            QVERIFY2(items.size() == 1, qPrintable(kPages[tab]));
            const PatternProperty selected =
                patternProperty(items.first(), UIA_SelectionItemIsSelectedPropertyId, VT_BOOL);
            KV_EXPECT_GAP("selected-property", selected.shortfall);
            QCOMPARE(selected.value, std::optional<int>(tab == page));
            QCOMPARE(shownNamed(seen, kPages[tab], UIA_GroupControlTypeId).size(),
                     qsizetype(tab == page));
        }
    }
}

// A drop-down list's chosen row, the bridge box's tick, the URI page's
// radio items.
void TestUia::listCheckBoxAndRadioItems()
{
    turnToPage(2);
    press(VK_F8); // the focus to the page's first input
    const Element amplifier = find(QStringLiteral("Az erősítő típusa"), UIA_ComboBoxControlTypeId);
    QVERIFY(amplifier);
    QVERIFY(tabTo(QStringLiteral("Az erősítő típusa")));
    press(VK_DOWN);
    // A chosen amplifier shows the bridge box, and its row (each list's
    // second row: PC1004MKII).
    const Element bridge = find(QStringLiteral("Erősítő hidba kötve"), UIA_CheckBoxControlTypeId);
    QVERIFY(bridge);
    const Read chosen = value(amplifier);
    KV_EXPECT_GAP("value-pattern", chosen.shortfall);
    QCOMPARE(chosen.text, QStringLiteral("PC1004MKII"));
    const PatternProperty ticked = patternProperty(bridge, UIA_ToggleToggleStatePropertyId, VT_I4);
    KV_EXPECT_GAP("toggle-property", ticked.shortfall);
    QCOMPARE(ticked.value, std::optional<int>(ToggleState_Off));

    // The radio items come with the resistance.
    turnToPage(3);
    press(VK_F8);
    QVERIFY(tabTo(QStringLiteral("R1")));
    typeDigits(QStringLiteral("4"));
    press(VK_TAB);
    typeDigits(QStringLiteral("4"));
    press(VK_F9);
    const Element current = find(QStringLiteral("I  ="), UIA_RadioButtonControlTypeId);
    const Element voltage = find(QStringLiteral("U ="), UIA_RadioButtonControlTypeId);
    QVERIFY(current && voltage);
    const PatternProperty selected =
        patternProperty(current, UIA_SelectionItemIsSelectedPropertyId, VT_BOOL);
    KV_EXPECT_GAP("selected-property", selected.shortfall);
    QCOMPARE(selected.value, std::optional<int>(1));
}

// Invoke on "Bravonix", as a screen reader's default action, opens the
// about box; only where Invoke falls short as the probe found, a click in
// the rectangle UI Automation gives for it does.
void TestUia::makerPanelOpensTheAboutBox()
{
    const Element maker = find(QStringLiteral("Bravonix"), UIA_ButtonControlTypeId);
    QVERIFY(maker);
    const QString shortfall = invoke(maker);
    KV_EXPECT_GAP("invoke-pattern", shortfall);
    QVERIFY2(shortfall.isEmpty(), qPrintable(shortfall));
    if (!shortfall.isEmpty())
        clickAt(rectangle(maker).center());
    HWND box = nullptr;
    QVERIFY2(waitFor([&box] { return (box = findWindow(kAboutTitle)) != nullptr; }),
             "no about box");
    Element about;
    QVERIFY(SUCCEEDED(automation->ElementFromHandle(box, about.put())) && about);
    QCOMPARE(name(about), kAboutTitle);
    QStringList links;
    QVERIFY(waitFor([&] {
        links.clear();
        for (const Seen& one : snapshot(about)) {
            if (one.type == UIA_HyperlinkControlTypeId)
                links << one.name;
        }
        return links.size() == 2;
    }));
    QCOMPARE(links, (QStringList{QStringLiteral("A fejlesztő honlapja"),
                                 QStringLiteral("E-mail a fejlesztőnek")}));
    press(VK_ESCAPE);
    QVERIFY(waitFor([] { return !IsWindowVisible(findWindow(kAboutTitle)); }));
}

QTEST_GUILESS_MAIN(TestUia)
#include "tst_uia.moc"
