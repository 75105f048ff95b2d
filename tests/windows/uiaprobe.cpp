// What the machine's UI Automation delivers between two processes, found
// with no Qt at all: a window of this program's own answers UI Automation
// with a minimal provider (an edit named "Próba" with the value "42", an
// Invoke, a Toggle and a SelectionItem pattern, holding one child element,
// the field "Mező", which has the keyboard focus), and a second process of
// this program reads it through IUIAutomation, as a screen reader does.
//   uiaprobe             reads a provider it starts, prints one line a check
//   uiaprobe --provider  the provider's window (started by the first)
// Each line is "what: yes" or "what: no (how it failed)". On Windows every
// line says yes; the UI Automation test reads these lines to tell a fault of
// the calculator from a part of UI Automation that the machine's Windows
// (Wine) does not have yet.
#include <windows.h>

#include <initguid.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

// Both processes meet only through this class name: runProvider registers the window class under
// it, and runClient finds the provider's window by it with FindWindowW.
const wchar_t* const kClassName = L"KvintoraUiaProbe";
// The window's title and the root element's Name until Invoke reaches the provider; the client's
// "name" check expects it, and the focused-element report uses it to tell when the window came
// back instead of its child.
const wchar_t* const kName = L"Pr\u00f3ba";
// The Name the root reports once Invoke has run; the client reads the name again after invoking,
// so a match shows the call crossed into the provider process.
const wchar_t* const kInvokedName = L"Megnyomva";
// The focused-element check passes only when the element UI Automation reports as focused carries
// this name.
const wchar_t* const kChildName = L"Mez\u0151";

// A VARIANT's true is VARIANT_TRUE (all bits set), not 1, so the bool is mapped; the client's
// predicates compare boolVal against VARIANT_TRUE.
void setBool(VARIANT* out, bool value)
{
    out->vt = VT_BOOL;
    out->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

// The window's one child element: a field with the keyboard focus, as a
// focused control inside a window is.
class Child final : public IRawElementProviderSimple, public IRawElementProviderFragment {
public:
    // The root is not AddRef'd: the Provider creates this child and releases it in its destructor.
    // The window handle is kept only to place the bounding rectangle.
    Child(IRawElementProviderFragmentRoot* root, HWND window) : root_(root), window_(window) {}

    // IUnknown is answered with the IRawElementProviderSimple base, so every query for IUnknown
    // yields the same pointer, as COM identity needs; each success hands out one added reference.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_INVALIDARG;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple))
            *out = static_cast<IRawElementProviderSimple*>(this);
        else if (iid == __uuidof(IRawElementProviderFragment))
            *out = static_cast<IRawElementProviderFragment*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    // The count is copied to a local before a possible delete, so the return never reads a freed
    // member.
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0)
            delete this;
        return left;
    }

    // A provider inside the window's process, which asks UI Automation to follow COM threading
    // rules when calling in.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* out) override
    {
        *out = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                            ProviderOptions_UseComThreading);
        return S_OK;
    }
    // The child supports no pattern; a null pointer with S_OK means "not supported" rather than an
    // error.
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** out) override
    {
        *out = nullptr;
        return S_OK;
    }
    // Properties not handled here stay VT_EMPTY after VariantInit, which UI Automation takes as
    // "no value from this provider".
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* out) override
    {
        VariantInit(out);
        if (property == UIA_NamePropertyId) {
            out->vt = VT_BSTR;
            out->bstrVal = SysAllocString(kChildName);
        } else if (property == UIA_ControlTypePropertyId) {
            out->vt = VT_I4;
            out->lVal = UIA_EditControlTypeId;
        } else if (property == UIA_HasKeyboardFocusPropertyId ||
                   property == UIA_IsKeyboardFocusablePropertyId) {
            // Both focus properties are true here and HasKeyboardFocus is false on the root, so
            // the child is the one focused element.
            setBool(out, true);
        }
        return S_OK;
    }
    // No host: the child is not a window, and only the root ties itself to the window handle.
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** out) override
    {
        *out = nullptr;
        return S_OK;
    }

    // Only Parent leads anywhere (to the root); the child has no children or siblings, so null
    // with S_OK means "none", and a descendant search from the window finds exactly this one
    // element.
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** out) override
    {
        *out = nullptr;
        if (direction == NavigateDirection_Parent)
            return root_->QueryInterface(__uuidof(IRawElementProviderFragment),
                                         reinterpret_cast<void**>(out));
        return S_OK;
    }
    // UiaAppendRuntimeId followed by 1 asks UI Automation to append 1 to the hosting window's own
    // id, so the child's id differs from the root's, which comes from the window handle alone.
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** out) override
    {
        *out = SafeArrayCreateVector(VT_I4, 0, 2);
        LONG index = 0;
        int part = UiaAppendRuntimeId;
        SafeArrayPutElement(*out, &index, &part);
        index = 1;
        part = 1;
        SafeArrayPutElement(*out, &index, &part);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* out) override
    {
        RECT box;
        // The box is in screen coordinates, 10 right and 40 down from the window's corner, 100 by
        // 24; with the window where CreateWindowExW asks for it, at 40,40, the child spans 50,80
        // to 150,104.
        GetWindowRect(window_, &box);
        *out = {double(box.left + 10), double(box.top + 40), 100, 24};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** out) override
    {
        *out = nullptr;
        return S_OK;
    }
    // Focus is fixed: the child always reports having it, so there is nothing to move.
    HRESULT STDMETHODCALLTYPE SetFocus() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** out) override
    {
        // The caller releases what it gets, so the root is AddRef'd before being handed out.
        root_->AddRef();
        *out = root_;
        return S_OK;
    }

private:
    // The initial reference belongs to the Provider that created this child and is dropped in
    // ~Provider.
    LONG refs_ = 1;
    IRawElementProviderFragmentRoot* root_; // the window's provider, which outlives its child
    HWND window_;
};

// The window's element: an edit field with the patterns above, holding the
// child.
class Provider final : public IRawElementProviderSimple,
                       public IRawElementProviderFragment,
                       public IRawElementProviderFragmentRoot,
                       public IValueProvider,
                       public IInvokeProvider,
                       public IToggleProvider,
                       public ISelectionItemProvider {
public:
    // The child starts with one reference, owned by this provider.
    explicit Provider(HWND window) : window_(window), child_(new Child(this, window)) {}
    ~Provider() { child_->Release(); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_INVALIDARG;
        // All four pattern interfaces come from this one object; GetPatternProvider relies on that
        // by returning the object's IUnknown.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple))
            *out = static_cast<IRawElementProviderSimple*>(this);
        else if (iid == __uuidof(IRawElementProviderFragment))
            *out = static_cast<IRawElementProviderFragment*>(this);
        else if (iid == __uuidof(IRawElementProviderFragmentRoot))
            *out = static_cast<IRawElementProviderFragmentRoot*>(this);
        else if (iid == __uuidof(IValueProvider))
            *out = static_cast<IValueProvider*>(this);
        else if (iid == __uuidof(IInvokeProvider))
            *out = static_cast<IInvokeProvider*>(this);
        else if (iid == __uuidof(IToggleProvider))
            *out = static_cast<IToggleProvider*>(this);
        else if (iid == __uuidof(ISelectionItemProvider))
            *out = static_cast<ISelectionItemProvider*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0)
            delete this;
        return left;
    }

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* out) override
    {
        *out = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                            ProviderOptions_UseComThreading);
        return S_OK;
    }
    // For the Value, Invoke, Toggle and SelectionItem patterns the object itself is returned as
    // IUnknown and UI Automation queries the pattern interface from it; any other pattern gets
    // null with S_OK, meaning unsupported.
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** out) override
    {
        *out = nullptr;
        if (pattern == UIA_ValuePatternId || pattern == UIA_InvokePatternId ||
            pattern == UIA_TogglePatternId || pattern == UIA_SelectionItemPatternId)
            return QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(out));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* out) override
    {
        VariantInit(out);
        switch (property) {
        case UIA_NamePropertyId:
            out->vt = VT_BSTR;
            // The name changes once Invoke has run, which is how the client can see from its side
            // that Invoke reached the provider.
            out->bstrVal = SysAllocString(invoked_ ? kInvokedName : kName);
            break;
        case UIA_ControlTypePropertyId:
            out->vt = VT_I4;
            out->lVal = UIA_EditControlTypeId;
            break;
        case UIA_HasKeyboardFocusPropertyId:
            setBool(out, false); // its child has it
            break;
        case UIA_IsKeyboardFocusablePropertyId:
            setBool(out, true);
            break;
        default:
            break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** out) override
    {
        // UI Automation's default provider for the window handle, which it combines with this one
        // for what this provider leaves empty, such as the runtime id.
        return UiaHostProviderFromHwnd(window_, out);
    }

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** out) override
    {
        *out = nullptr;
        // The one child is both first and last; Parent and the siblings give null since this is
        // the root.
        if (direction == NavigateDirection_FirstChild || direction == NavigateDirection_LastChild)
            return child_->QueryInterface(__uuidof(IRawElementProviderFragment),
                                          reinterpret_cast<void**>(out));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** out) override
    {
        *out = nullptr; // the window's own, from its handle
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* out) override
    {
        *out = {};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** out) override
    {
        *out = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetFocus() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** out) override
    {
        AddRef();
        *out = this;
        return S_OK;
    }

    // IRawElementProviderFragmentRoot
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double, double,
                                                       IRawElementProviderFragment** out) override
    {
        // Any point gives the child; the coordinates are not looked at.
        return child_->QueryInterface(__uuidof(IRawElementProviderFragment),
                                      reinterpret_cast<void**>(out));
    }
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** out) override
    {
        // Always the child: this is what lets GetFocusedElement descend from the focused window to
        // the field.
        return child_->QueryInterface(__uuidof(IRawElementProviderFragment),
                                      reinterpret_cast<void**>(out));
    }

    // IValueProvider
    HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR) override { return E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* out) override
    {
        *out = SysAllocString(L"42");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* out) override
    {
        *out = TRUE;
        return S_OK;
    }

    // IInvokeProvider
    HRESULT STDMETHODCALLTYPE Invoke() override
    {
        // Only flips the reported Name; nothing resets it.
        invoked_ = true;
        return S_OK;
    }

    // IToggleProvider
    HRESULT STDMETHODCALLTYPE Toggle() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_ToggleState(ToggleState* out) override
    {
        *out = ToggleState_On;
        return S_OK;
    }

    // ISelectionItemProvider
    HRESULT STDMETHODCALLTYPE Select() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AddToSelection() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* out) override
    {
        *out = TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** out) override
    {
        *out = nullptr;
        return S_OK;
    }

private:
    // The initial reference is the global pointer's, dropped on WM_DESTROY.
    LONG refs_ = 1;
    HWND window_;
    Child* child_;
    bool invoked_ = false;
};

// Created on the first WM_GETOBJECT that UI Automation sends; one window per process, so one
// provider.
Provider* provider = nullptr;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        // Only UI Automation's root object id gets this provider; other object ids go on to
        // DefWindowProcW. Both sides are narrowed to long so the negative object id matches
        // however lParam was widened.
        if (static_cast<long>(lParam) == static_cast<long>(UiaRootObjectId)) {
            if (!provider)
                provider = new Provider(window);
            // Hands the provider to UI Automation, which takes its own references to it.
            return UiaReturnRawElementProvider(window, wParam, lParam, provider);
        }
        break;
    case WM_DESTROY:
        // Lets UI Automation drop what it holds of the provider first.
        UiaReturnRawElementProvider(window, 0, 0, nullptr);
        // Drops the window's own reference; UI Automation's references may keep the object alive a
        // while longer.
        if (provider)
            provider->Release();
        provider = nullptr;
        // Ends runProvider's message loop, so the process exits and the client's wait on it
        // returns.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The message loop must run for UI Automation to reach the provider at all, because its requests
// arrive as WM_GETOBJECT messages.
int runProvider()
{
    WNDCLASSW type = {};
    type.lpfnWndProc = windowProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClassName;
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&type);
    HWND window = CreateWindowExW(0, kClassName, kName, WS_OVERLAPPEDWINDOW, 40, 40, 240, 120,
                                  nullptr, nullptr, type.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    // GetMessageW gives -1 on error and 0 on WM_QUIT, so the loop stops on either.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

std::string hex(HRESULT result)
{
    char text[16];
    // Printed through unsigned long so failure codes, which are negative HRESULTs, show as eight
    // hex digits rather than with a sign.
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

// "yes" or "no (...)": one check's line.
void report(const char* what, bool yes, const std::string& how)
{
    // The parenthesised reason is printed only on "no": report("name", false, "an empty value")
    // prints "name: no (an empty value)".
    std::printf("%s: %s%s%s%s\n", what, yes ? "yes" : "no", yes ? "" : " (", yes ? "" : how.c_str(),
                yes ? "" : ")");
    // Flushed at once so the reading test gets each line even if the process later hangs and is
    // terminated.
    std::fflush(stdout);
}

std::string describe(HRESULT result, const VARIANT& value)
{
    // A failed call is named by its code first; otherwise VT_EMPTY is told apart from a value of
    // the wrong type, whose VARTYPE number is printed.
    if (FAILED(result))
        return "the call failed with " + hex(result);
    if (value.vt == VT_EMPTY)
        return "an empty value";
    return "a value of type " + std::to_string(value.vt);
}

void checkProperty(IUIAutomationElement* element, const char* what, PROPERTYID property,
                   VARTYPE type, bool (*right)(const VARIANT&))
{
    VARIANT value;
    VariantInit(&value);
    // (GetCurrentPropertyValue is GetCurrentPropertyValueEx without ignoring
    // defaults, and the only one of the two that Wine 10 has.)
    const HRESULT result = element->GetCurrentPropertyValueEx(property, FALSE, &value);
    // The && order means the predicate runs only on a value of the expected type, so it can read
    // bstrVal or lVal directly.
    const bool yes = SUCCEEDED(result) && value.vt == type && right(value);
    report(what, yes, yes ? "" : describe(result, value));
    // Frees a BSTR the call may have allocated, whether or not the check passed.
    VariantClear(&value);
}

// Returns 0 when every check has printed its line, yes or no, and 2 when setup fails so no checks
// can run.
int runClient()
{
    // The provider, as a second process.
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The path is quoted so spaces in it survive; CreateProcessW may write into the command line,
    // hence the writable std::wstring buffer.
    std::wstring command = L"\"" + std::wstring(self) + L"\" --provider";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &start, &started)) {
        std::printf("the provider did not start\n");
        return 2;
    }
    HWND window = nullptr;
    // Polls up to 200 times at 100 ms, about 20 seconds, for the provider's window to exist.
    for (int i = 0; i < 200 && !window; ++i) {
        Sleep(100);
        window = FindWindowW(kClassName, nullptr);
    }
    if (!window) {
        std::printf("the provider's window did not appear\n");
        TerminateProcess(started.hProcess, 1);
        return 2;
    }
    // Bringing the provider's window to the front puts keyboard focus in it, which the
    // focused-element check depends on; the pause lets that settle.
    SetForegroundWindow(window);
    Sleep(300);

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IUIAutomation, reinterpret_cast<void**>(&automation));
    if (FAILED(result)) {
        std::printf("no IUIAutomation (%s)\n", hex(result).c_str());
        return 2;
    }
    IUIAutomationElement* element = nullptr;
    // Asking for the window's element makes UI Automation send WM_GETOBJECT to the provider
    // process, which creates its Provider there.
    result = automation->ElementFromHandle(window, &element);
    if (FAILED(result) || !element) {
        std::printf("no element for the window (%s)\n", hex(result).c_str());
        return 2;
    }

    // What the calculator's test relies on.
    checkProperty(element, "name", UIA_NamePropertyId, VT_BSTR,
                  [](const VARIANT& v) { return std::wstring(v.bstrVal) == kName; });
    checkProperty(element, "control-type", UIA_ControlTypePropertyId, VT_I4,
                  [](const VARIANT& v) { return v.lVal == UIA_EditControlTypeId; });
    checkProperty(element, "value-pattern-read-only", UIA_ValueIsReadOnlyPropertyId, VT_BOOL,
                  [](const VARIANT& v) { return v.boolVal == VARIANT_TRUE; });
    // What it would like to rely on.
    checkProperty(element, "value-property", UIA_ValueValuePropertyId, VT_BSTR,
                  [](const VARIANT& v) { return std::wstring(v.bstrVal) == L"42"; });
    checkProperty(element, "toggle-property", UIA_ToggleToggleStatePropertyId, VT_I4,
                  [](const VARIANT& v) { return v.lVal == ToggleState_On; });
    checkProperty(element, "selected-property", UIA_SelectionItemIsSelectedPropertyId, VT_BOOL,
                  [](const VARIANT& v) { return v.boolVal == VARIANT_TRUE; });

    // The child, found as every element of a window is, with its focus.
    IUIAutomationCondition* all = nullptr;
    // A condition every element meets, so FindAll returns all descendants of the window.
    automation->CreateTrueCondition(&all);
    IUIAutomationElementArray* found = nullptr;
    int count = 0;
    result = element->FindAll(TreeScope_Descendants, all, &found);
    if (SUCCEEDED(result) && found)
        found->get_Length(&count);
    IUIAutomationElement* child = nullptr;
    // Exactly one descendant is expected; any other count leaves child null, and the count is
    // reported.
    if (count == 1)
        found->GetElement(0, &child);
    report("children", child != nullptr,
           "FindAll found " + std::to_string(count) + " elements (" + hex(result) + ")");
    if (child) {
        checkProperty(child, "child-focus-property", UIA_HasKeyboardFocusPropertyId, VT_BOOL,
                      [](const VARIANT& v) { return v.boolVal == VARIANT_TRUE; });
        child->Release();
    }
    if (found)
        found->Release();
    if (all)
        all->Release();

    // The focused element, as a screen reader asks for it.
    IUIAutomationElement* focus = nullptr;
    // Asked from the desktop down, as a screen reader does, not from the window element.
    result = automation->GetFocusedElement(&focus);
    BSTR focusName = nullptr;
    CONTROLTYPEID focusType = 0;
    if (SUCCEEDED(result) && focus) {
        focus->get_CurrentName(&focusName);
        focus->get_CurrentControlType(&focusType);
    }
    // A missing name becomes an empty string, which the report below calls "with no name".
    const std::wstring focusText = focusName ? focusName : L"";
    // The reason tells apart no element, an unnamed one, the window itself by its title, and some
    // other name.
    report("focused-element", focusText == kChildName,
           "GetFocusedElement gave " +
               (focus ? "an element of control type " + std::to_string(focusType) +
                            (focusText.empty() ? " with no name"
                                               : focusText == kName ? " named as the window"
                                                                    : " with another name")
                      : "nothing (" + hex(result) + ")"));
    SysFreeString(focusName);
    if (focus)
        focus->Release();

    IUnknown* pattern = nullptr;
    // Reading the value through the pattern exercises a call into the provider's get_Value, unlike
    // the cached value property above.
    result = element->GetCurrentPattern(UIA_ValuePatternId, &pattern);
    bool yes = false;
    std::string how = "GetCurrentPattern failed with " + hex(result);
    if (SUCCEEDED(result) && pattern) {
        IUIAutomationValuePattern* value = nullptr;
        BSTR text = nullptr;
        if (SUCCEEDED(pattern->QueryInterface(IID_IUIAutomationValuePattern,
                                              reinterpret_cast<void**>(&value))) &&
            SUCCEEDED(value->get_CurrentValue(&text)) && text)
            yes = std::wstring(text) == L"42";
        // Set whether or not the read worked; report prints it only when yes is false.
        how = "the Value pattern did not read 42";
        SysFreeString(text);
        if (value)
            value->Release();
        pattern->Release();
    } else if (SUCCEEDED(result)) {
        how = "GetCurrentPattern gave no pattern";
    }
    report("value-pattern", yes, how);

    pattern = nullptr;
    // Invoke then reads the window's name again; the name changes only inside the provider
    // process, so a match proves the call arrived.
    result = element->GetCurrentPattern(UIA_InvokePatternId, &pattern);
    yes = false;
    how = "GetCurrentPattern failed with " + hex(result);
    if (SUCCEEDED(result) && pattern) {
        IUIAutomationInvokePattern* invoke = nullptr;
        BSTR name = nullptr;
        if (SUCCEEDED(pattern->QueryInterface(IID_IUIAutomationInvokePattern,
                                              reinterpret_cast<void**>(&invoke))) &&
            SUCCEEDED(invoke->Invoke()) && SUCCEEDED(element->get_CurrentName(&name)) && name)
            yes = std::wstring(name) == kInvokedName;
        how = "Invoke did not reach the provider";
        SysFreeString(name);
        if (invoke)
            invoke->Release();
        pattern->Release();
    } else if (SUCCEEDED(result)) {
        how = "GetCurrentPattern gave no pattern";
    }
    report("invoke-pattern", yes, how);

    // The UI Automation objects are released before CoUninitialize, which must come after them.
    element->Release();
    automation->Release();
    CoUninitialize();

    // WM_CLOSE lets DefWindowProcW destroy the window, whose WM_DESTROY posts the quit; the client
    // waits up to 10 seconds for the process to end.
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0) {
        std::printf("the provider did not end\n");
        TerminateProcess(started.hProcess, 1);
        return 2;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Only "--provider" as the first argument chooses the provider role; no argument or any other
    // runs the client.
    if (argc > 1 && std::wstring(argv[1]) == L"--provider")
        return runProvider();
    return runClient();
}
