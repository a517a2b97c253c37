// Stands in for UI Automation (uiautomationcore.dll) in the checks under Wine: it says that a
// client is listening, so that Qt's bridge raises its events at all, and writes every event
// raised to the file named by KARDOLIN_UIA_PROTOKOLL, one line each, fields split by tabs:
//   what   the call: Anfrage (a window's root asked for), Ereignis, Eigenschaft, Mitteilung
//   which  the event's or property's id; for a notification its kind and processing
//   name   the sender's name and control type, as a reader would ask the sender for them
//   text   a notification's text, a string property's new value
// Wine's own uiautomationcore.dll lacks UiaRaiseNotificationEvent and answers that nobody
// listens, so nothing would ever be raised there. The declarations are written from the
// documented signatures; only what Qt looks up in the DLL is offered.
#include "utf8.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace
{

// IRawElementProviderSimple, as far as its table of functions goes.
struct Element;
struct ElementFunktionen {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(Element *, REFIID, void **);
    ULONG(STDMETHODCALLTYPE *AddRef)(Element *);
    ULONG(STDMETHODCALLTYPE *Release)(Element *);
    HRESULT(STDMETHODCALLTYPE *get_ProviderOptions)(Element *, int *);
    HRESULT(STDMETHODCALLTYPE *GetPatternProvider)(Element *, int, IUnknown **);
    HRESULT(STDMETHODCALLTYPE *GetPropertyValue)(Element *, int, VARIANT *);
    HRESULT(STDMETHODCALLTYPE *get_HostRawElementProvider)(Element *, Element **);
};
struct Element {
    const ElementFunktionen *funktionen;
};

constexpr int steuerelementTyp = 30003; // UIA_ControlTypePropertyId
constexpr int name = 30005;             // UIA_NamePropertyId

VARIANT eigenschaft(Element *absender, int welche)
{
    VARIANT wert;
    VariantInit(&wert);
    if (absender)
        absender->funktionen->GetPropertyValue(absender, welche, &wert);
    return wert;
}

std::wstring text(const VARIANT &wert)
{
    return wert.vt == VT_BSTR && wert.bstrVal ? std::wstring(wert.bstrVal) : std::wstring();
}

void schreiben(const std::wstring &was, const std::wstring &welche, Element *absender,
               const std::wstring &inhalt)
{
    VARIANT absenderName = eigenschaft(absender, name);
    VARIANT typ = eigenschaft(absender, steuerelementTyp);
    const std::wstring zeile = was + L'\t' + welche + L'\t' + text(absenderName) + L'\t' +
                               (typ.vt == VT_I4 ? std::to_wstring(typ.lVal) : L"-") + L'\t' +
                               inhalt + L'\n';
    VariantClear(&absenderName);
    VariantClear(&typ);
    const wchar_t *pfad = _wgetenv(L"KARDOLIN_UIA_PROTOKOLL");
    // Opened for each line, so that the check reads every line as soon as it is raised.
    if (std::FILE *datei = pfad ? _wfopen(pfad, L"ab") : nullptr) {
        const std::string bytes = utf8(zeile);
        std::fwrite(bytes.data(), 1, bytes.size(), datei);
        std::fclose(datei);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, Element *wurzel)
{
    schreiben(L"Anfrage", L"-", wurzel, L"");
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, Element **gastgeber)
{
    if (gastgeber)
        *gastgeber = nullptr;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(Element *absender, int ereignis)
{
    schreiben(L"Ereignis", std::to_wstring(ereignis), absender, L"");
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(Element *absender, int welche, VARIANT, VARIANT neu)
{
    schreiben(L"Eigenschaft", std::to_wstring(welche), absender, text(neu));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(Element *absender, int art, int verarbeitung, BSTR anzeige, BSTR)
{
    schreiben(L"Mitteilung", std::to_wstring(art) + L' ' + std::to_wstring(verarbeitung), absender,
              anzeige ? std::wstring(anzeige) : std::wstring());
    return S_OK;
}
}
