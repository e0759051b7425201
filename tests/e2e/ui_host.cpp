// Opens one dialog of the installer's user interface, chosen on the command line, so that the
// UI tests can drive it from another process. Exit code: the dialog's result (the port for --port).
//   --tip <message>                 CTipDlg
//   --wait <waiting text>           CTipDlg in waiting mode
//   --certain <message>             CTipCertainDlg
//   --restart <mode>                CRestartDialog; the restart command is written to --command-file
//   --port <port>                   CNignxPort
//   --port-from-job <port>          a host page under which a job thread asks for a port (askForPort)
//   --pages                         a chain of framework test pages (see CHostPage)
//   --configuration                 CConfigurationDlg (exit code 1 for Next)
//   --maintenance                   CSecondInstallDlg
//   --uninstalling                  CUninstallingDlg (runs the uninstall job)
//   --uninstall-finish              CUninstallFinishDlg
//   --upgrade                       CUpdataDlg
//   --fit <file>                    opens the licence, configuration, maintenance, upgrade and
//                                   uninstall finish pages one after the other and appends to
//                                   <file> each visible text that does not fit its control
//                                   or lies over a drawing of the page's background
// The wizard's pages see the product of the configuration resource (a test replaces it in a copy
// of this program) and the installed state of the machine, as setup.exe would.
// A value "key:<name>" is replaced by the translation of <name> in the user's language.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "base/unique_handle.h"
#include "components/port_prompt.h"
#include "control_ids.h"
#include "engine/installed_state.h"
#include "foundation/character_mgr.h"
#include "foundation/install_log.h"
#include "foundation/install_options.h"
#include "ui/configuration_dlg.h"
#include "ui/controls/my_button.h"
#include "ui/controls/my_progress.h"
#include "ui/controls/my_text_button.h"
#include "ui/fonts.h"
#include "ui/license_dlg.h"
#include "ui/nignx_port.h"
#include "ui/page.h"
#include "ui/resource_ids.h"
#include "ui/restart_dialog.h"
#include "ui/second_install_dlg.h"
#include "ui/tip_certain_dlg.h"
#include "ui/tip_dlg.h"
#include "ui/uninstall_finish_dlg.h"
#include "ui/uninstalling_dlg.h"
#include "ui/updata_dlg.h"

namespace {

// A full page on the restart page's template, showing the framework's own controls: the Finish
// button opens the next page of the chain, a disabled primary button and two progress bars.
class CHostPage : public CSkinPage {
public:
    explicit CHostPage(int number)
        : CSkinPage(IDD_RESTART_DIALOG, PageLook{720, 456, IDB_BACKGROUND_PLAIN, true, true, false}), number_(number) {}

protected:
    BOOL OnInitDialog() override {
        CSkinPage::OnInitDialog();
        ::SetWindowTextW(m_hWnd, (L"host page " + std::to_wstring(number_)).c_str());
        // Only the Finish button of the borrowed template is used.
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (::GetDlgCtrlID(child) != IDC_RESTART_FINISH) ::ShowWindow(child, SW_HIDE);
        next_.SubclassDlgItem(IDC_RESTART_FINISH, m_hWnd);
        next_.SetWindowText(L"Next");
        next_.SetFont(Font2);
        placeControl(IDC_RESTART_FINISH, 596, 396, 96, 32);

        HINSTANCE instance = ::GetModuleHandleW(nullptr);
        HWND disabled = ::CreateWindowExW(0, L"BUTTON", L"Disabled", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 40, 396, 96,
                                          32, m_hWnd, reinterpret_cast<HMENU>(kHostDisabledButton), instance, nullptr);
        disabled_.SubclassWindow(disabled);
        disabled_.SetFont(Font2);

        HWND check = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 40, 300,
                                       24, 24, m_hWnd, reinterpret_cast<HMENU>(kHostCheckBox), instance, nullptr);
        check_.SubclassWindow(check);
        check_.SetBitmaps(IDB_CHECK_HOVER, IDB_CHECK_CHECKED, IDB_CHECK_NORMAL);
        addPictureButton(check_);
        HWND link = ::CreateWindowExW(0, L"STATIC", L"License Agreement", WS_CHILD | WS_VISIBLE, 72, 302, 200, 20,
                                      m_hWnd, reinterpret_cast<HMENU>(kHostTextButton), instance, nullptr);
        link_.SubclassWindow(link);
        link_.SetFont(Font3);
        link_.setMode(0);

        for (int id : {kHostProgressEmpty, kHostProgressFull}) {
            HWND bar = ::CreateWindowExW(WS_EX_STATICEDGE, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 40,
                                         id == kHostProgressEmpty ? 340 : 360, 640, 8, m_hWnd,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
            CMyProgress& progress = id == kHostProgressEmpty ? empty_ : full_;
            progress.SubclassWindow(bar);
            progress.SetRange(0, 100);
            progress.SetPos(id == kHostProgressEmpty ? 0 : 100);
        }
        return TRUE;
    }

    BOOL OnCommand(int id, int code, HWND control) override {
        if (id == IDC_RESTART_FINISH && code == BN_CLICKED) {
            EndDialog(IDCANCEL);
            CHostPage next(number_ + 1);
            next.DoModal();
            return TRUE;
        }
        if (id == kHostDisabledButton && code == BN_CLICKED) {
            ::EnableWindow(control, FALSE);  // disabled while the pointer is still over it
            return TRUE;
        }
        return CSkinPage::OnCommand(id, code, control);
    }

private:
    int number_;
    CMyButton next_;
    CMyButton disabled_;
    CMyProgress empty_;
    CMyProgress full_;
    CButtonST check_;
    CMyTextButton link_;
};

// A page under which a job thread asks for a port, as a recipe does while the installing page shows;
// the page ends with the answer.
class CPortJobPage : public CHostPage {
public:
    explicit CPortJobPage(uint16_t occupied) : CHostPage(1), occupied_(occupied) {}
    int answer() const { return answer_; }

protected:
    BOOL OnInitDialog() override {
        CHostPage::OnInitDialog();
        HWND page = m_hWnd;
        job_ = std::thread([this, page] {
            std::optional<uint16_t> port = SetUp::askForPort(occupied_);
            answer_ = port ? *port : -1;
            ::PostMessageW(page, kMsgJobAnswered, 0, 0);
        });
        return TRUE;
    }

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override {
        if (message != kMsgJobAnswered) return CHostPage::OnMessage(message, wParam, lParam, handled);
        handled = true;
        job_.join();
        EndDialog(IDOK);
        return 0;
    }

private:
    static constexpr UINT kMsgJobAnswered = WM_APP + 1;
    uint16_t occupied_;
    std::thread job_;
    std::atomic<int> answer_{-1};
};

// The value after a switch; "key:<name>" stands for the translation of <name>.
std::wstring argument(int argc, wchar_t** argv, const wchar_t* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::wstring(argv[i]) != name) continue;
        std::wstring value = argv[i + 1];
        if (value.rfind(L"key:", 0) == 0) return SetUp::translate(Base::toNarrow(value.substr(4)));
        return value;
    }
    return L"";
}

bool hasSwitch(int argc, wchar_t** argv, const wchar_t* name) {
    for (int i = 1; i < argc; ++i)
        if (std::wstring(argv[i]) == name) return true;
    return false;
}

// One page of the maintenance, uninstall, upgrade or configuration road; 100 for an unknown switch.
int runWizardPage(int argc, wchar_t** argv) {
    // What the road selection does before its first page: the installing page checks it.
    SetUp::CInstallOptions::instance().setRoadKind(CInstallState::instance().state());
    if (hasSwitch(argc, argv, L"--configuration")) {
        CConfigurationDlg page;
        return static_cast<int>(page.DoModal());
    }
    if (hasSwitch(argc, argv, L"--maintenance")) {
        CSecondInstallDlg page;
        return static_cast<int>(page.DoModal());
    }
    if (hasSwitch(argc, argv, L"--uninstalling")) {
        CUninstallingDlg page;
        return static_cast<int>(page.DoModal());
    }
    if (hasSwitch(argc, argv, L"--uninstall-finish")) {
        CUninstallFinishDlg page;
        return static_cast<int>(page.DoModal());
    }
    if (hasSwitch(argc, argv, L"--upgrade")) {
        CUpdataDlg page;
        return static_cast<int>(page.DoModal());
    }
    return 100;
}

// ---- --fit ----

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

enum class TextKind { none, staticText, edit, button };

// What kind of text a control shows: static texts (not pictures), read-only edits, and buttons'
// captions (drawn on one line).
TextKind textKind(HWND control) {
    wchar_t className[32] = {};
    ::GetClassNameW(control, className, 32);
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    if (_wcsicmp(className, L"Static") == 0) {
        const LONG_PTR type = style & SS_TYPEMASK;
        const bool text =
            type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE;
        return text ? TextKind::staticText : TextKind::none;
    }
    if (_wcsicmp(className, L"Edit") == 0) return (style & ES_READONLY) ? TextKind::edit : TextKind::none;
    if (_wcsicmp(className, L"Button") == 0) return TextKind::button;
    return TextKind::none;
}

// The size a text needs in the control's own font, drawn the way the control draws it: wrapped at
// the control's width when it wraps, else on one line.
SIZE neededSize(HWND control, TextKind kind, const std::wstring& text, const RECT& client) {
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    bool wraps = false;
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    RECT area = {0, 0, client.right - client.left, 0};
    if (kind == TextKind::staticText) {
        // An ellipsis style or a centred image keeps a static text on one line (and cuts it).
        wraps = (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP && (style & SS_TYPEMASK) != SS_SIMPLE &&
                !(style & (SS_ELLIPSISMASK | SS_CENTERIMAGE));
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
        if (style & SS_EDITCONTROL) format |= DT_EDITCONTROL;
    } else if (kind == TextKind::edit) {
        wraps = (style & ES_MULTILINE) != 0;
        format |= DT_NOPREFIX | DT_EDITCONTROL;
        RECT inner = {};  // an edit draws inside its formatting rectangle
        ::SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&inner));
        area.right = inner.right - inner.left;
    }
    format |= wraps ? DT_WORDBREAK : DT_SINGLELINE;
    HDC dc = ::GetDC(control);
    HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return SIZE{area.right - area.left, area.bottom - area.top};
}

// The page's own background, painted the way its picture buttons take it (WM_PRINTCLIENT), as
// 0x00RRGGBB pixels row by row; empty when it cannot be taken.
std::vector<DWORD> pageBackground(HWND page, int width, int height) {
    std::vector<DWORD> pixels;
    Base::WindowDc screen(page);
    Base::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    Base::UniqueGdiObject bitmap(::CreateCompatibleBitmap(screen.get(), width, height));
    if (!memory || !bitmap || width <= 0 || height <= 0) return pixels;
    {
        Base::SelectedObject selected(memory.get(), bitmap.get());
        ::SendMessageW(page, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
    }
    BITMAPINFO info = {};
    // 32 bits a pixel, top row first.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!::GetDIBits(memory.get(), static_cast<HBITMAP>(bitmap.get()), 0, static_cast<UINT>(height), pixels.data(),
                     &info, DIB_RGB_COLORS))
        pixels.clear();
    return pixels;
}

// Whether the background under `area` carries a drawing (the brand mark, a frame): some pixel
// differs from the area's first one by more than the blur of a stretched picture.
bool drawingUnder(const std::vector<DWORD>& pixels, int width, int height, const RECT& area) {
    constexpr int kBlur = 40;
    auto channelsApart = [](DWORD a, DWORD b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kBlur)
                return true;
        return false;
    };
    const LONG top = std::max(area.top, 0L), left = std::max(area.left, 0L);
    const LONG bottom = std::min(area.bottom, static_cast<LONG>(height)),
               right = std::min(area.right, static_cast<LONG>(width));
    if (top >= bottom || left >= right) return false;
    const DWORD first = pixels[static_cast<size_t>(top) * width + left];
    for (LONG y = top; y < bottom; ++y)
        for (LONG x = left; x < right; ++x)
            if (channelsApart(pixels[static_cast<size_t>(y) * width + x], first)) return true;
    return false;
}

// Whether `font` is one of the shared fonts the pages select (else the page made it smaller to fit).
bool sharedFont(HFONT font) {
    for (HFONT shared : {Font1, Font2, Font3, Font4, Font5, Font6, Font7, Font8, Font9, Font10, Font11})
        if (font == shared) return true;
    return false;
}

// Appends, for each visible text of `page`, "page|control id|needed WxH|has WxH|text" when it does
// not fit its control, "page|control id|over a drawing at L,T-R,B|text" when the page's background
// under the control is not plain (a text written over the brand mark), and, as information,
// "smaller|page|control id|N px|text" for a text the page drew in a smaller size of its font.
void listMisfits(HWND page, const char* name, std::ofstream& out) {
    RECT pageArea = {};
    ::GetClientRect(page, &pageArea);
    const std::vector<DWORD> background = pageBackground(page, pageArea.right, pageArea.bottom);
    if (background.empty()) out << name << "|background not taken\n";
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const TextKind kind = textKind(child);
        const std::wstring content = windowText(child);
        if (kind == TextKind::none || !::IsWindowVisible(child) || content.empty()) continue;
        RECT client = {};
        ::GetClientRect(child, &client);
        const SIZE needed = neededSize(child, kind, content, client);
        const LONG width = client.right - client.left, height = client.bottom - client.top;
        if (needed.cx > width || needed.cy > height)
            out << name << "|" << ::GetDlgCtrlID(child) << "|" << needed.cx << "x" << needed.cy << "|" << width << "x"
                << height << "|" << Base::wideToUtf8(content) << "\n";
        RECT place = {};
        ::GetWindowRect(child, &place);
        ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
        if (kind == TextKind::staticText && !background.empty() &&
            drawingUnder(background, pageArea.right, pageArea.bottom, place))
            out << name << "|" << ::GetDlgCtrlID(child) << "|over a drawing at " << place.left << "," << place.top
                << "-" << place.right << "," << place.bottom << "|" << Base::wideToUtf8(content) << "\n";
        const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        LOGFONTW logical = {};
        if (font && !sharedFont(font) && ::GetObjectW(font, sizeof(logical), &logical))
            out << "smaller|" << name << "|" << ::GetDlgCtrlID(child) << "|" << std::abs(logical.lfHeight) << " px|"
                << Base::wideToUtf8(content) << "\n";
    }
}

HWND g_fitPage = nullptr;
std::ofstream* g_fitOut;
const char* g_fitName;

// A timer procedure is WINAPI (stdcall on 32-bit Windows): a lambda cannot stand in for it.
void CALLBACK listMisfitsOfActivePage(HWND, UINT, UINT_PTR, DWORD) {
    CDialogEx* page = CDialogEx::activeDialog();
    if (!page || !page->m_hWnd || page->m_hWnd == g_fitPage) return;
    g_fitPage = page->m_hWnd;
    listMisfits(page->m_hWnd, g_fitName, *g_fitOut);
    page->EndDialog(IDCANCEL);
}

// Runs `open` (which shows one modal page); once the page has been shown, its misfits are
// listed and it is ended.
void fitPage(const char* name, std::ofstream& out, const std::function<void()>& open) {
    g_fitOut = &out;
    g_fitName = name;
    UINT_PTR timer = ::SetTimer(nullptr, 0, 300, listMisfitsOfActivePage);
    open();
    ::KillTimer(nullptr, timer);
}

int listAllMisfits(const std::wstring& file) {
    std::ofstream out(file.c_str(), std::ios::app | std::ios::binary);
    SetUp::CInstallOptions::instance().setRoadKind(CInstallState::instance().state());
    fitPage("licence", out, [] { CLicenseDlg(false).DoModal(); });
    fitPage("configuration", out, [] { CConfigurationDlg().DoModal(); });
    fitPage("maintenance", out, [] { CSecondInstallDlg().DoModal(); });
    fitPage("upgrade", out, [] { CUpdataDlg().DoModal(); });
    fitPage("uninstall_finish", out, [] { CUninstallFinishDlg().DoModal(); });
    out << "done\n";
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    SetUp::CInstallLog::instance().startWriter();
    SetUp::setPortDialog(askWithPortDialog);
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    CreateSharedFonts();

    if (hasSwitch(argc, argv, L"--tip") || hasSwitch(argc, argv, L"--wait")) {
        CTipDlg tip;
        tip.setMessage(argument(argc, argv, L"--tip"));
        if (hasSwitch(argc, argv, L"--wait")) {
            tip.setWaiting(true);
            tip.setWaitingText(argument(argc, argv, L"--wait"));
        }
        return static_cast<int>(tip.DoModal());
    }
    if (hasSwitch(argc, argv, L"--certain")) {
        CTipCertainDlg certain;
        certain.setMessage(argument(argc, argv, L"--certain"));
        return static_cast<int>(certain.DoModal());
    }
    if (hasSwitch(argc, argv, L"--restart")) {
        CRestartDialog restart;
        restart.setMode(std::stoi(argument(argc, argv, L"--restart")));
        std::wstring commandFile = argument(argc, argv, L"--command-file");
        restart.setCommandRunner([commandFile](const Base::CommandLine& line) {
            std::ofstream(commandFile.c_str()) << line.text();
            return true;
        });
        return static_cast<int>(restart.DoModal());
    }
    if (hasSwitch(argc, argv, L"--port")) {
        CNignxPort port(static_cast<uint16_t>(std::stoi(argument(argc, argv, L"--port"))));
        INT_PTR result = port.DoModal();
        return result == IDOK ? port.port() : -1;
    }
    if (hasSwitch(argc, argv, L"--port-from-job")) {
        CPortJobPage page(static_cast<uint16_t>(std::stoi(argument(argc, argv, L"--port-from-job"))));
        page.DoModal();
        return page.answer();
    }
    if (hasSwitch(argc, argv, L"--fit")) return listAllMisfits(argument(argc, argv, L"--fit"));
    if (hasSwitch(argc, argv, L"--pages")) {
        CHostPage first(1);
        first.DoModal();
        return 0;
    }
    return runWizardPage(argc, argv);
}
