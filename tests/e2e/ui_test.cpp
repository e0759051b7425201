// The dialog framework, the message boxes and the small dialogs, driven from another process as a
// user would: ui_host (SETUP_UI_HOST) opens one of them; we click, type, read and photograph.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/command_line.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "test_support.h"
#include "ui/controls/button_st.h"
#include "ui/controls/my_button.h"
#include "ui/controls/my_progress.h"
#include "ui/controls/my_text_button.h"
#include "ui/message_box_base.h"
#include "ui/nignx_port.h"
#include "ui/page.h"
#include "ui/resource_ids.h"
#include "ui/tip_dlg.h"

using E2E::rgb;

namespace {

// Window sizes that waitForPage matches to recognise which ui_host window has opened. Half of the
// full page, 360 by 228, is what the placement checks subtract from the desktop centre.
constexpr SIZE kFullPage = {720, 456};
constexpr SIZE kMessageBox = {360, 200};
constexpr SIZE kPortDialog = {360, 168};

// Path of the ui_host executable, read from the SETUP_UI_HOST environment variable.
std::string hostPath() { return E2E::windowsPathFromEnv("SETUP_UI_HOST"); }

// Screenshot subfolder. An unset SETUP_UI_LANGUAGE gives "en", so screenshots from a run without
// it go under "en/".
std::string language() {
    const char* tag = std::getenv("SETUP_UI_LANGUAGE");
    return tag ? tag : "en";
}

// ui_host with the given arguments; waits for its first window of `size`.
struct Host {
    // Started first in the initializer list, so the wait in the constructor body always has a
    // running process to search.
    E2E::SetupProcess process;
    // Stays null when no matching window shows within the wait, which is why every test asserts it
    // before use.
    HWND window = nullptr;
    // Starts ui_host with `arguments` and blocks up to 30 seconds for a window of `size` that
    // holds every id in `controls`. Each test names a control it needs so it never acts on a
    // half-built page.
    Host(const std::string& arguments, SIZE size, const std::vector<int>& controls = {})
        : process(arguments, hostPath()) {
        window = process.waitForPage(size, controls, 30000);
    }
};

// On failure GetWindowRect leaves the zeroed rect, so a vanished window reads as 0, 0, 0, 0 rather
// than garbage.
RECT windowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Captures the whole client area on every call, so a waitUntil loop sees fresh paint each time. An
// empty capture yields all ones instead of reading from an empty image.
uint32_t pixelOf(HWND page, int x, int y) {
    E2E::Image image = E2E::captureClient(page);
    return image.empty() ? 0xFFFFFFFF : image.at(x, y);
}

// Moves the real mouse pointer and presses or releases the left button there.
void mouseAt(int x, int y, DWORD buttonFlag) {
    // With buttonFlag 0 only the cursor moves and no input is sent. With MOUSEEVENTF_MOVE and zero
    // deltas, SendInput still delivers a mouse move at the new position, which is what makes the
    // target see the pointer arrive. The 150 ms pause lets the other process handle each event
    // before the next.
    SetCursorPos(x, y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = buttonFlag;
    if (buttonFlag) SendInput(1, &input, sizeof(input));
    Sleep(150);
}

// Counts the pixels of `image` that satisfy `predicate`. An empty image gives 0.
int countPixels(const E2E::Image& image, const std::function<bool(uint32_t)>& predicate) {
    int count = 0;
    for (uint32_t pixel : image.pixels)
        if (predicate(pixel)) ++count;
    return count;
}

}  // namespace

// ---------------------------------------------------------------- pure rules of the framework

TEST(Placement, CentredOnDesktopFirstThenOverThePreviousPageClampedAtZero) {
    // `last` is the previous page's window rect, with -1, -1, 0, 0 meaning no previous page.
    // `expected` is the top left that pagePosition must return for a 720 by 456 page on a 1280 by
    // 1024 desktop. Worked case three: the message box's centre (480, 400) minus half the page
    // (360, 228) gives (120, 172).
    struct Case {
        RECT last;
        POINT expected;
    } cases[] = {
        {{-1, -1, 0, 0}, {280, 284}},        // first page: centre of 1280 x 1024
        {{100, 50, 820, 506}, {100, 50}},    // same size: same place
        {{300, 300, 660, 500}, {120, 172}},  // a 720 x 456 page over a message box
        {{-300, -200, 420, 256}, {0, 0}},    // dragged past the top left: clamped
        {{-10, 500, 710, 956}, {0, 500}},    // only one axis clamped
    };
    // Each case reports its `last` corner on failure, so a broken row can be identified without a
    // debugger.
    for (const Case& c : cases) {
        POINT p = pagePosition(c.last, SIZE{1280, 1024}, SIZE{720, 456});
        EXPECT_EQ(p.x, c.expected.x) << c.last.left << "," << c.last.top;
        EXPECT_EQ(p.y, c.expected.y) << c.last.left << "," << c.last.top;
    }
}

// Each row gives the state, primary flag and style passed to myButtonColours and the three colours
// expected back. The driven page check below expects the state-1 primary fill while hovered and
// the state-3 primary fill once disabled.
TEST(Controls, ButtonColoursByStatePrimaryAndStyle) {
    struct Case {
        int state;
        bool primary;
        int style;
        COLORREF text, fill, border;
    } cases[] = {
        {0, true, 0, RGB(255, 255, 255), RGB(245, 37, 44), RGB(245, 37, 44)},
        {1, true, 0, RGB(255, 255, 255), RGB(247, 80, 86), RGB(247, 80, 86)},
        {2, true, 5, RGB(255, 255, 255), RGB(220, 33, 39), RGB(220, 33, 39)},
        {3, true, 0, RGB(255, 255, 255), RGB(249, 145, 149), RGB(249, 145, 149)},
        {0, true, 3, RGB(104, 104, 104), RGB(9, 10, 11), RGB(71, 71, 71)},
        {3, true, 3, RGB(104, 104, 104), RGB(32, 32, 32), RGB(153, 153, 153)},
        {0, false, 0, RGB(178, 178, 178), RGB(41, 41, 41), RGB(71, 71, 71)},
        {0, false, 5, RGB(178, 178, 178), RGB(9, 10, 11), RGB(71, 71, 71)},
        {1, false, 5, RGB(178, 178, 178), RGB(51, 51, 51), RGB(71, 71, 71)},
        {2, false, 0, RGB(255, 255, 255), RGB(36, 36, 36), RGB(71, 71, 71)},
        {3, false, 0, RGB(153, 153, 153), RGB(83, 86, 89), RGB(83, 86, 89)},
        {0, false, 4, RGB(178, 178, 178), RGB(14, 15, 17), RGB(14, 15, 17)},
        {1, false, 4, RGB(255, 255, 255), RGB(14, 15, 17), RGB(14, 15, 17)},
        {3, false, 4, RGB(178, 178, 178), RGB(14, 15, 17), RGB(14, 15, 17)},
    };
    for (const Case& c : cases) {
        // The failure message prints the three inputs, so a mismatch names its row.
        MyButtonColours colours = myButtonColours(c.state, c.primary, c.style);
        EXPECT_EQ(colours.text, c.text) << c.state << " " << c.primary << " " << c.style;
        EXPECT_EQ(colours.fill, c.fill) << c.state << " " << c.primary << " " << c.style;
        EXPECT_EQ(colours.border, c.border) << c.state << " " << c.primary << " " << c.style;
    }
}

// In mode 0, states 0 and 1 share a colour. In mode 1 they differ. States 2 and 3 give the same
// colours in both modes.
TEST(Controls, TextButtonColoursByModeAndState) {
    struct Case {
        int mode, state;
        COLORREF colour;
    } cases[] = {{0, 0, RGB(30, 144, 255)}, {0, 1, RGB(30, 144, 255)},  {0, 2, RGB(53, 115, 200)},
                 {0, 3, RGB(59, 92, 137)},  {1, 0, RGB(178, 178, 178)}, {1, 1, RGB(255, 255, 255)},
                 {1, 2, RGB(53, 115, 200)}, {1, 3, RGB(59, 92, 137)}};
    for (const Case& c : cases) EXPECT_EQ(myTextButtonColour(c.mode, c.state), c.colour) << c.mode << " " << c.state;
}

// Expected image index for each combination of button kind and flags. For a disabled check box,
// checked with has5 gives 5 and checked without has5 falls back to 2. Unchecked with has4 gives 4,
// and with neither gives 3. A disabled push button gives 3 even while pressed and hovered.
TEST(Controls, PictureButtonImageChoice) {
    using K = ButtonKind;
    struct Case {
        K kind;
        bool pressed, hover, disabled, checked, has4, has5;
        int image;
    } cases[] = {
        {K::push, false, false, false, false, false, false, 3},
        {K::push, false, true, false, false, false, false, 1},
        {K::push, true, true, false, false, false, false, 2},
        {K::push, true, true, true, false, false, false, 3},
        {K::checkBox, false, false, false, true, true, true, 2},
        {K::checkBox, false, false, true, true, true, true, 5},
        {K::checkBox, false, false, true, true, true, false, 2},
        {K::checkBox, false, false, true, false, true, true, 4},
        {K::checkBox, false, true, true, false, false, false, 3},
        {K::radio, false, true, false, false, false, false, 1},
        {K::radio, false, false, false, false, false, false, 3},
    };
    // The flags are streamed with no separators, so the message reads as a run of 0s and 1s in
    // field order.
    for (const Case& c : cases)
        EXPECT_EQ(buttonStImage(c.kind, c.pressed, c.hover, c.disabled, c.checked, c.has4, c.has5), c.image)
            << static_cast<int>(c.kind) << c.pressed << c.hover << c.disabled << c.checked << c.has4 << c.has5;
}

// myProgressSplit takes (width, lower bound, upper bound, position). messageTopOffset takes
// (characters, character width, area width, area height, line height), as the worked cases trace.
TEST(Controls, ProgressSplitAndMessageOffset) {
    // Position at the lower bound gives no filled width.
    EXPECT_EQ(myProgressSplit(696, 0, 100, 0), 0);
    // Position at the upper bound fills all 696 pixels.
    EXPECT_EQ(myProgressSplit(696, 0, 100, 100), 696);
    EXPECT_EQ(myProgressSplit(696, 0, 100, 33), 229);  // 229.68 truncated
    // A range whose bounds are equal gives 0 rather than any filled width.
    EXPECT_EQ(myProgressSplit(696, 5, 5, 5), 0);

    // 256 x 112 area, 24-pixel lines: lines = ceil(chars * 8 / 256).
    EXPECT_EQ(messageTopOffset(20, 8, 256, 112, 24), 44);   // one line centred
    // 40 × 8 = 320 pixels over 256 is 1.25, so two lines of 24 take 48. That leaves (112 − 48) / 2
    // = 32.
    EXPECT_EQ(messageTopOffset(40, 8, 256, 112, 24), 32);   // two lines
    // 140 × 8 = 1120 over 256 is 4.375, so five lines of 22 take 110 and fit in 112. The expected
    // 24 is a fixed offset, not the centred (112 − 110) / 2 = 1.
    EXPECT_EQ(messageTopOffset(140, 8, 256, 112, 22), 24);  // five lines of 22: fixed 24
    // 190 × 8 = 1520 over 256 is 5.94, so six lines of 22 take 132 within 140. The expected 16 is
    // again fixed, not the centred 4.
    EXPECT_EQ(messageTopOffset(190, 8, 256, 140, 22), 16);  // six lines: fixed 16
    // 160 × 8 = 1280 is exactly five lines of 24, which is 120 pixels. That exceeds 112, so the
    // text starts at 0.
    EXPECT_EQ(messageTopOffset(160, 8, 256, 112, 24), 0);   // too long: stays at the top
}

// Five steps from the bare text show the cycle: one, two, three dots, back to bare, then one dot
// again.
TEST(Controls, WaitingTextCyclesThroughThreeDots) {
    const std::wstring base = L"Canceling installation";
    std::wstring shown = base;
    std::vector<std::wstring> seen;
    // Each result is fed back as `shown`, as the waiting box does on each tick.
    for (int i = 0; i < 5; ++i) seen.push_back(shown = nextWaitingText(base, shown));
    EXPECT_EQ(seen, (std::vector<std::wstring>{base + L".", base + L"..", base + L"...", base, base + L"."}));
}

// A valid port is 1 to 65535 written in digits only, with no leading zero, sign, space or other
// character. The empty string is rejected.
TEST(Controls, PortTextRules) {
    struct Case {
        const wchar_t* text;
        bool valid;
    } cases[] = {{L"8080", true},   {L"12345", true},   {L"65535", true}, {L"1", true},
                 {L"65536", false}, {L"123456", false}, {L"0", false},    {L"080", false},
                 {L"", false},      {L"8a", false},     {L"-1", false},   {L" 80", false}};
    // The wide text is narrowed only for the failure message.
    for (const Case& c : cases) EXPECT_EQ(isValidPortText(c.text), c.valid) << Base::toNarrow(c.text);
}

// ---------------------------------------------------------------- pages driven in ui_host

TEST(Pages, PlacementDragEscapeAndTheChainOfPages) {
    // The --pages host's first window is a full page holding IDC_RESTART_FINISH, the button that
    // opens the next page.
    Host host("--pages", kFullPage, {IDC_RESTART_FINISH});
    ASSERT_NE(host.window, nullptr);
    HWND first = host.window;
    RECT desktop = windowRect(GetDesktopWindow());
    RECT rect = windowRect(first);
    // A first page is centred on the desktop: desktop centre minus half of 720 by 456.
    EXPECT_EQ(rect.left, (desktop.right - desktop.left) / 2 - 360);
    EXPECT_EQ(rect.top, (desktop.bottom - desktop.top) / 2 - 228);
    EXPECT_EQ(rect.right - rect.left, 720);
    EXPECT_EQ(rect.bottom - rect.top, 456);
    // WS_EX_APPWINDOW gives the page its own taskbar button even though it is a dialog.
    EXPECT_TRUE(GetWindowLongPtrW(first, GWL_EXSTYLE) & WS_EX_APPWINDOW);

    // Escape leaves the page open.
    E2E::pressKey(first, VK_ESCAPE);
    // Half a second for an unexpected close to take effect before visibility is checked.
    Sleep(500);
    EXPECT_TRUE(IsWindowVisible(first));

    // Drag it by its surface with the real mouse.
    mouseAt(rect.left + 200, rect.top + 60, MOUSEEVENTF_LEFTDOWN);
    // The drag goes from (200, 60) to (320, 140) inside the page, a move of 120 across and 80
    // down, which the window must follow exactly.
    mouseAt(rect.left + 260, rect.top + 100, MOUSEEVENTF_MOVE);
    mouseAt(rect.left + 320, rect.top + 140, MOUSEEVENTF_MOVE);
    mouseAt(rect.left + 320, rect.top + 140, MOUSEEVENTF_LEFTUP);
    // Waiting on `left` alone lets the drag finish before both coordinates are read.
    EXPECT_TRUE(E2E::waitUntil([&] { return windowRect(first).left == rect.left + 120; }, 3000));
    RECT dragged = windowRect(first);
    EXPECT_EQ(dragged.left, rect.left + 120);
    EXPECT_EQ(dragged.top, rect.top + 80);

    // The next page opens over the dragged one; the first is hidden at once.
    ASSERT_TRUE(E2E::clickControl(first, IDC_RESTART_FINISH));
    HWND second = host.process.waitForWindow(L"host page 2");
    ASSERT_NE(second, nullptr);
    // The first page must be hidden by the time the second one exists.
    EXPECT_FALSE(IsWindowVisible(first));
    RECT secondRect = windowRect(second);
    // The second page is the same size as the first, so it takes the first's dragged position,
    // like the "same size: same place" placement case.
    EXPECT_EQ(secondRect.left, dragged.left);
    EXPECT_EQ(secondRect.top, dragged.top);

    // Moved past the top left corner: the successor starts at 0, 0.
    SetWindowPos(second, nullptr, -300, -200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Lets the move reach the host before the next page reads the position.
    Sleep(300);
    ASSERT_TRUE(E2E::clickControl(second, IDC_RESTART_FINISH));
    HWND third = host.process.waitForWindow(L"host page 3");
    ASSERT_NE(third, nullptr);
    RECT thirdRect = windowRect(third);
    // The -300, -200 corner is clamped to 0, 0, as in the "dragged past the top left" placement
    // case.
    EXPECT_EQ(thirdRect.left, 0);
    EXPECT_EQ(thirdRect.top, 0);
    // Saved under the language's folder so each language run keeps its own picture.
    E2E::saveScreenshot(third, language() + "/framework_page");
}

TEST(Pages, DisabledButtonAndProgressBarsDrawTheirColours) {
    Host host("--pages", kFullPage, {kHostDisabledButton});
    ASSERT_NE(host.window, nullptr);
    HWND page = host.window;
    // The button's rect is mapped into page client coordinates, where the captured pixels are
    // indexed. The two corners are mapped as two points.
    RECT button = {};
    GetWindowRect(GetDlgItem(page, kHostDisabledButton), &button);
    MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&button), 2);

    // Hovered first (the pointer over it), then disabled by its own click while still hovered.
    HWND buttonWindow = GetDlgItem(page, kHostDisabledButton);
    RECT onScreen = windowRect(buttonWindow);
    // First only places the pointer, then a move event 10 pixels over makes the button see the
    // pointer and enter its hover state.
    mouseAt(onScreen.left + 20, onScreen.top + 10, 0);
    mouseAt(onScreen.left + 30, onScreen.top + 12, MOUSEEVENTF_MOVE);
    // (5, 5) lies inside the button's fill. rgb(247, 80, 86) is the state-1 primary fill from the
    // colour table.
    EXPECT_TRUE(E2E::waitUntil([&] { return pixelOf(page, button.left + 5, button.top + 5) == rgb(247, 80, 86); }));
    // In this host the button's click handler disables the button itself, so the pointer is still
    // over it when it turns disabled.
    E2E::click(buttonWindow);
    EXPECT_TRUE(E2E::waitUntil([&] { return !IsWindowEnabled(buttonWindow); }));
    // Disabled wins over hover: the fill becomes the state-3 primary colour.
    EXPECT_TRUE(E2E::waitUntil([&] { return pixelOf(page, button.left + 5, button.top + 5) == rgb(249, 145, 149); }));

    // One capture serves both bar checks.
    E2E::Image image = E2E::captureClient(page);
    ASSERT_FALSE(image.empty());
    // 640 x 8 bars at (40, 340) at position 0 and (40, 360) at the upper bound.
    E2E::Image empty = E2E::crop(image, 40, 340, 640, 8);
    // Both bars are 640 by 8. The empty one is at y 340 and the full one at y 360.
    E2E::Image full = E2E::crop(image, 40, 360, 640, 8);
    // Every pixel of the empty bar must be the one track colour, so no filled part is drawn at
    // position 0.
    EXPECT_EQ(countPixels(empty, [](uint32_t p) { return p != rgb(25, 25, 25); }), 0);
    // Every pixel of the full bar must be the one fill colour, so no track shows at the upper
    // bound.
    EXPECT_EQ(countPixels(full, [](uint32_t p) { return p != rgb(2, 191, 15); }), 0);
    E2E::saveScreenshot(page, language() + "/framework_controls");

    // The picture check box keeps its own check state, shows the checked image, and shows the page
    // around the image (its background is a copy of the page's; the gradient is vertical, so the
    // pixel left of the box is the page's colour of that row).
    SetCursorPos(2, 2);
    // The box starts unchecked.
    EXPECT_EQ(E2E::checkState(page, kHostCheckBox), BST_UNCHECKED);
    E2E::clickControl(page, kHostCheckBox);
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::checkState(page, kHostCheckBox) == BST_CHECKED; }));
    // (52, 306) lies inside the 24-pixel box at (40, 300). The checked image shows the primary red
    // there.
    EXPECT_TRUE(E2E::waitUntil([&] { return pixelOf(page, 40 + 12, 300 + 6) == rgb(245, 37, 44); }));
    image = E2E::captureClient(page);
    // The box's left edge pixel must match the page pixel just left of it in the same row. A
    // background that is not the page's own would show a seam.
    EXPECT_EQ(image.at(40, 301), image.at(39, 301));
    // The same check at the box's right edge (x 63, the last of 24 columns from 40) against x 64.
    EXPECT_EQ(image.at(63, 322), image.at(64, 322));
    E2E::clickControl(page, kHostCheckBox);
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::checkState(page, kHostCheckBox) == BST_UNCHECKED; }));
    // A point lower in the box than the one checked at 290 must lose the checked red once
    // unchecked.
    EXPECT_TRUE(E2E::waitUntil([&] { return pixelOf(page, 40 + 12, 300 + 12) != rgb(245, 37, 44); }));
}

// The page's push button and its link take their hover look while the pointer is over them, and
// give it up with the first move that leaves them.
TEST(Pages, SelfDrawnButtonsHoverOnlyWhileThePointerIsOverThem) {
    // --pages again, waiting for the host's text button this time.
    Host host("--pages", kFullPage, {kHostTextButton});
    ASSERT_NE(host.window, nullptr);
    HWND page = host.window;
    // The page's own push button and the host's link-style text button.
    for (int id : {IDC_RESTART_FINISH, kHostTextButton}) {
        const RECT area = E2E::controlRect(page, id);
        const int width = area.right - area.left, height = area.bottom - area.top;
        // Crops the control's area from a fresh capture. The control's position does not change,
        // so `area` is read once.
        auto look = [&] { return E2E::crop(E2E::captureClient(page), area.left, area.top, width, height).pixels; };
        // Parks the pointer in the screen's top left corner, off the page, so `normal` is the look
        // with no hover.
        mouseAt(2, 2, MOUSEEVENTF_MOVE);
        const std::vector<uint32_t> normal = look();
        ASSERT_FALSE(normal.empty()) << id;

        const RECT onScreen = windowRect(GetDlgItem(page, id));
        // Places the pointer 10 pixels into the control at mid-height, then a 2-pixel move makes
        // the control see it.
        mouseAt(onScreen.left + 10, onScreen.top + height / 2, 0);
        mouseAt(onScreen.left + 12, onScreen.top + height / 2, MOUSEEVENTF_MOVE);
        // Any pixel difference from `normal` counts as a hover look.
        EXPECT_TRUE(E2E::waitUntil([&] { return look() != normal; })) << "no hover look on control " << id;

        mouseAt(2, 2, MOUSEEVENTF_MOVE);
        // After leaving, the look must return to exactly the stored pixels, not merely change
        // again.
        EXPECT_TRUE(E2E::waitUntil([&] { return look() == normal; })) << "hover look kept after leaving " << id;
    }
}

// The keyboard works the framework's controls as it works their real counterparts (Space toggles
// the picture check box; Space and Enter press a focused button), and never ends a page by itself.
TEST(Pages, TheKeyboardWorksTheControlsButNeverEndsThePage) {
    Host host("--pages", kFullPage, {kHostCheckBox});
    ASSERT_NE(host.window, nullptr);
    HWND page = host.window;
    // Keeps the pointer off the controls so no hover look mixes into the pixel checks below.
    SetCursorPos(2, 2);
    // Tries the listed endings in turn and reports whether the page is still there afterwards.
    EXPECT_TRUE(E2E::pageOutlastsEndings(host.process, page)) << "Enter, Alt+F4, WM_CLOSE, the taskbar's close";

    ASSERT_TRUE(E2E::tabTo(page, kHostCheckBox));
    // Space goes to the focused control, which is the check box after tabTo.
    ASSERT_TRUE(E2E::pressKeyOnFocus(page, VK_SPACE));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::checkState(page, kHostCheckBox) == BST_CHECKED; }));
    // The same point and colour as the mouse-driven check-box check above.
    EXPECT_TRUE(E2E::waitUntil([&] { return pixelOf(page, 40 + 12, 300 + 6) == rgb(245, 37, 44); }))
        << "the checked image shows";
    ASSERT_TRUE(E2E::pressKeyOnFocus(page, VK_SPACE));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::checkState(page, kHostCheckBox) == BST_UNCHECKED; }));

    // The second half moves focus to the page's push button, which opens the next page when
    // pressed.
    ASSERT_TRUE(E2E::tabTo(page, IDC_RESTART_FINISH));
    ASSERT_TRUE(E2E::pressKeyOnFocus(page, VK_RETURN));
    HWND second = host.process.waitForWindow(L"host page 2", 5000);
    ASSERT_NE(second, nullptr) << "Enter presses the focused button";
    ASSERT_TRUE(E2E::tabTo(second, IDC_RESTART_FINISH));
    ASSERT_TRUE(E2E::pressKeyOnFocus(second, VK_SPACE));
    // Space on the second page's focused button must open page 3, as a click does.
    EXPECT_NE(host.process.waitForWindow(L"host page 3", 5000), nullptr) << "Space presses the focused button";
}

// ---------------------------------------------------------------- message boxes

TEST(MessageBoxes, ResultsOfEachButton) {
    // `button` is the control clicked and `result` is the exit code ui_host must return. The close
    // button maps to IDCLOSE, and the others return their own id.
    struct Case {
        const char* arguments;
        int button;
        DWORD result;
    } cases[] = {
        {"--tip \"Something happened.\"", IDCANCEL, IDCANCEL},
        {"--tip \"Something happened.\"", IDC_CLOSE_BUTTON, IDCLOSE},
        {"--certain \"Sure?\"", IDOK, IDOK},
        {"--certain \"Sure?\"", IDCANCEL, IDCANCEL},
        {"--certain \"Sure?\"", IDC_CLOSE_BUTTON, IDCLOSE},
    };
    for (const Case& c : cases) {
        // A fresh host for each case, since every answer ends the process.
        Host host(c.arguments, kMessageBox, {c.button});
        ASSERT_NE(host.window, nullptr) << c.arguments;
        E2E::pressKey(host.window, VK_ESCAPE);  // swallowed
        // Gives the host time to close if Escape were not swallowed.
        Sleep(300);
        EXPECT_TRUE(IsWindowVisible(host.window)) << c.arguments;
        // Clicks `button` and returns the message box's text, which must be non-empty.
        std::wstring shown = E2E::answerMessageBox(host.process, c.button);
        EXPECT_FALSE(shown.empty()) << c.arguments;
        // The host's exit code carries the box's result.
        EXPECT_EQ(host.process.waitForExit(10000), c.result) << c.arguments << " button " << c.button;
    }
}

TEST(MessageBoxes, WaitingModeCyclesItsDotsEveryHalfSecond) {
    const std::wstring base = L"Canceling installation";
    // The waiting mode's window is recognised by its waiting text control.
    Host host("--wait \"Canceling installation\"", kMessageBox, {IDC_WAITING_TEXT});
    ASSERT_NE(host.window, nullptr);
    HWND page = host.window;
    // In waiting mode only the waiting line shows. The buttons and the normal message text are
    // hidden.
    EXPECT_TRUE(E2E::controlVisible(page, IDC_WAITING_TEXT));
    EXPECT_FALSE(E2E::controlVisible(page, IDC_CLOSE_BUTTON));
    EXPECT_FALSE(E2E::controlVisible(page, IDCANCEL));
    EXPECT_FALSE(E2E::controlVisible(page, IDC_MESSAGE_TEXT));

    std::vector<std::wstring> changes;
    std::vector<DWORD> times;
    std::wstring last = E2E::controlText(page, IDC_WAITING_TEXT);
    DWORD start = GetTickCount();
    // Polls every 20 ms for 3.3 seconds and records each new text and when it was seen. At one
    // step per half second that is about six changes.
    while (GetTickCount() - start < 3300) {
        std::wstring now = E2E::controlText(page, IDC_WAITING_TEXT);
        if (now != last) {
            changes.push_back(now);
            times.push_back(GetTickCount());
            last = now;
        }
        Sleep(20);
    }
    // Fewer than five changes means the text is not cycling at the expected rate.
    ASSERT_GE(changes.size(), 5u);
    for (size_t i = 0; i + 1 < changes.size(); ++i) {
        // Each change must be the successor nextWaitingText gives, so no step is skipped or
        // repeated.
        EXPECT_EQ(changes[i + 1], nextWaitingText(base, changes[i]));
        DWORD gap = times[i + 1] - times[i];
        // With 20 ms polling, the gap between two seen changes must stay within 350 to 800 ms
        // around the half-second tick.
        EXPECT_GE(gap, 350u);
        EXPECT_LE(gap, 800u);
    }
    // The recorded run must include both the bare text and the three-dot text, proving the cycle
    // wraps.
    bool sawBare = false, sawThree = false;
    for (const auto& text : changes) {
        sawBare |= text == base;
        sawThree |= text == base + L"...";
    }
    EXPECT_TRUE(sawBare && sawThree);
}

// ---------------------------------------------------------------- port dialog

namespace {
// Posts one WM_CHAR per character (lParam 1 is a repeat count of one), so the edit handles each as
// a typed key. The pause lets the host process them before the text is read.
void typeText(HWND edit, const std::wstring& text) {
    for (wchar_t c : text) PostMessageW(edit, WM_CHAR, c, 1);
    Sleep(200);
}

// Sets the text directly. SMTO_ABORTIFHUNG and the 2-second limit keep a hung host from blocking
// the test.
void clearEdit(HWND edit) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG, 2000, &result);
    Sleep(100);
}

// A port held by a real TCP connection of this process. Wine reports a listening socket with owner
// pid 0 (the port checker ignores such rows), so the port taken is the client end of an established
// loopback connection, which carries our pid as every socket does on Windows.
struct TakenPort {
    // Each socket stays INVALID_SOCKET if setup stops before it is made, and the destructor skips
    // those.
    SOCKET listener = INVALID_SOCKET, client = INVALID_SOCKET, accepted = INVALID_SOCKET;
    uint16_t port = 0;
    // Binds to loopback port 0 so the system picks a port, then reads it back with getsockname to
    // connect a client to it. One byte each way confirms the connection works in both directions.
    // The port kept is the client's local one. If bind, listen or connect fails, `port` stays 0,
    // which the test asserts against.
    TakenPort() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof(address);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 1) != 0)
            return;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return;
        accepted = accept(listener, nullptr, nullptr);
        char byte = 'x';
        send(client, &byte, 1, 0);
        recv(accepted, &byte, 1, 0);
        send(accepted, &byte, 1, 0);
        recv(client, &byte, 1, 0);
        // getsockname overwrote `length`, so it is reset before the second call.
        length = sizeof(address);
        getsockname(client, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    // Closes the accepted, client and listening sockets in that order, then undoes this object's
    // WSAStartup.
    ~TakenPort() {
        for (SOCKET s : {accepted, client, listener})
            if (s != INVALID_SOCKET) closesocket(s);
        WSACleanup();
    }
};

// A port no socket holds: one the system handed out and took back.
uint16_t freePort() {
    // Binding to port 0 makes the system assign a port. Reading it and then closing the socket
    // leaves that number unheld.
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    closesocket(probe);
    WSACleanup();
    return ntohs(address.sin_port);
}
}  // namespace

TEST(PortDialog, AcceptsOnlyPortsWrittenPlainly) {
    // The port dialog is asked about port 80, which its message names.
    Host host("--port 80", kPortDialog, {IDC_PORT_EDIT});
    ASSERT_NE(host.window, nullptr);
    HWND edit = GetDlgItem(host.window, IDC_PORT_EDIT);
    // Before any click the edit shows a placeholder that includes the valid range.
    EXPECT_NE(E2E::controlText(host.window, IDC_PORT_EDIT).find(L"(1~65535)"), std::wstring::npos);
    EXPECT_NE(E2E::controlText(host.window, IDC_PORT_MESSAGE).find(L"80"), std::wstring::npos);
    E2E::pressKey(host.window, VK_ESCAPE);
    Sleep(300);
    // Escape does not close the port dialog.
    EXPECT_TRUE(IsWindowVisible(host.window));

    // Clicking into the edit takes the placeholder away.
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // A click pair posted to the edit, the same way the other port dialog checks clear the
    // placeholder.
    PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlText(host.window, IDC_PORT_EDIT).empty(); }));

    // `typed` is entered one character at a time and `shown` is what the edit must hold
    // afterwards. "123456" and "65536" leave nothing rather than their valid first five or four
    // digits. "08" ends as "8".
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {{L"8080", L"8080"}, {L"12345", L"12345"}, {L"65535", L"65535"}, {L"123456", L""},
                 {L"65536", L""},    {L"0", L""},          {L"08", L"8"},        {L"7x", L""}};
    for (const Case& c : cases) {
        // Each case starts from an empty edit so characters from earlier cases do not combine.
        clearEdit(edit);
        typeText(edit, c.typed);
        EXPECT_EQ(E2E::controlText(host.window, IDC_PORT_EDIT), c.shown) << Base::toNarrow(c.typed);
    }
}

TEST(PortDialog, StaysOpenWhileThePortIsTaken) {
    TakenPort listener;
    // A zero port means the socket setup failed, so no port is held.
    ASSERT_NE(listener.port, 0);
    Host host("--port 80", kPortDialog, {IDC_PORT_EDIT});
    ASSERT_NE(host.window, nullptr);
    HWND edit = GetDlgItem(host.window, IDC_PORT_EDIT);
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // Not asserted here. An unemptied placeholder would show up in the edit checks below.
    E2E::waitUntil([&] { return E2E::controlText(host.window, IDC_PORT_EDIT).empty(); });

    // OK on an empty edit does nothing.
    E2E::clickControl(host.window, IDOK);
    // Gives a wrongly accepted empty answer time to end the dialog before visibility is checked.
    Sleep(500);
    EXPECT_TRUE(IsWindowVisible(host.window));

    // The decimal text of the port the TakenPort connection holds.
    std::wstring taken = std::to_wstring(listener.port);
    clearEdit(edit);
    typeText(edit, taken);
    E2E::clickControl(host.window, IDOK);
    EXPECT_TRUE(E2E::waitUntil(
        [&] { return E2E::controlText(host.window, IDC_PORT_MESSAGE).find(taken) != std::wstring::npos; }));
    // After a taken port the dialog stays, names that port in its message, empties the edit, and
    // the host keeps running: waitForExit returns STILL_ACTIVE after 500 ms.
    EXPECT_TRUE(IsWindowVisible(host.window));
    EXPECT_EQ(E2E::controlText(host.window, IDC_PORT_EDIT), L"");
    EXPECT_EQ(host.process.waitForExit(500), static_cast<DWORD>(STILL_ACTIVE));

    // A free port ends it with that port.
    uint16_t free = freePort();
    // No clearEdit is needed, since the taken port left the edit empty.
    typeText(edit, std::to_wstring(free));
    E2E::clickControl(host.window, IDOK);
    // The host exits with the accepted port number as its code.
    EXPECT_EQ(host.process.waitForExit(10000), free);
}

// A recipe asks from its job thread while the installing page shows: the page owns the dialog, so
// the dialog stays in front of it and the page takes no input until the answer; Enter is OK.
TEST(PortDialog, AJobsDialogIsOwnedByThePageItRunsUnder) {
    // Here the dialog is raised from a job thread while a host page is showing.
    Host host("--port-from-job 80", kPortDialog, {IDC_PORT_EDIT});
    ASSERT_NE(host.window, nullptr);
    // GW_OWNER gives the window that owns the dialog, which must be the first host page.
    HWND page = GetWindow(host.window, GW_OWNER);
    ASSERT_NE(page, nullptr) << "the dialog has an owner";
    EXPECT_EQ(E2E::windowText(page), L"host page 1");
    // The owner is disabled while the dialog waits.
    EXPECT_FALSE(IsWindowEnabled(page)) << "the page waits for the answer";
    E2E::pressKey(host.window, VK_ESCAPE);
    // Neither Escape nor a posted WM_CLOSE may end the dialog.
    PostMessageW(host.window, WM_CLOSE, 0, 0);
    Sleep(500);
    EXPECT_TRUE(IsWindowVisible(host.window)) << "only a free port ends the dialog";

    HWND edit = GetDlgItem(host.window, IDC_PORT_EDIT);
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlText(host.window, IDC_PORT_EDIT).empty(); }));
    const uint16_t free = freePort();
    typeText(edit, std::to_wstring(free));
    // Enter acts as OK.
    E2E::pressKey(host.window, VK_RETURN);
    // The exit code shows the port reached the job and the page ended with it.
    EXPECT_EQ(host.process.waitForExit(10000), free) << "the job got the port and the page ended with it";
}

// ---------------------------------------------------------------- restart page

TEST(RestartDialog, RestartsOnlyWhenChosen) {
    // The host writes its restart command to this file instead of running it, so its presence
    // shows whether a restart was asked for.
    std::string commandFile = TestSupport::makeScratchDir("restart") + "\\command.txt";
    {
        Host host("--restart 0 --command-file " + commandFile, kFullPage, {IDC_RESTART_FINISH});
        ASSERT_NE(host.window, nullptr);
        // "Restart now" is the default choice.
        EXPECT_EQ(E2E::checkState(host.window, IDC_RESTART_NOW_RADIO), BST_CHECKED);
        EXPECT_EQ(E2E::checkState(host.window, IDC_RESTART_LATER_RADIO), BST_UNCHECKED);
        E2E::clickControl(host.window, IDC_RESTART_LATER_RADIO);
        EXPECT_TRUE(
            E2E::waitUntil([&] { return E2E::checkState(host.window, IDC_RESTART_LATER_RADIO) == BST_CHECKED; }));
        EXPECT_EQ(E2E::checkState(host.window, IDC_RESTART_NOW_RADIO), BST_UNCHECKED);
        E2E::clickControl(host.window, IDC_RESTART_FINISH);
        // Choosing "later" ends the host with 3010 and writes no command file.
        EXPECT_EQ(host.process.waitForExit(10000), 3010u) << "done, the restart is still needed";
        EXPECT_FALSE(std::ifstream(commandFile).good());
    }
    {
        Host host("--restart 1 --command-file " + commandFile, kFullPage, {IDC_RESTART_FINISH});
        ASSERT_NE(host.window, nullptr);
        // Clicking "later" then "now" checks that the radios switch back and forth.
        E2E::clickControl(host.window, IDC_RESTART_LATER_RADIO);
        E2E::clickControl(host.window, IDC_RESTART_NOW_RADIO);
        EXPECT_TRUE(
            E2E::waitUntil([&] { return E2E::checkState(host.window, IDC_RESTART_LATER_RADIO) == BST_UNCHECKED; }));
        E2E::clickControl(host.window, IDC_RESTART_FINISH);
        EXPECT_TRUE(E2E::waitUntil([&] { return std::ifstream(commandFile).good(); }));
        // The command written runs shutdown through cmd with -r -t 0 -f, each program quoted with
        // the whole /c argument quoted again.
        EXPECT_EQ(TestSupport::readFile(commandFile), "\"" + Base::systemProgram("cmd") + "\" /c \"\"" +
                                                          Base::systemProgram("shutdown") + "\" -r -t 0 -f\"");
        Sleep(300);
        // After asking for the restart the page stays visible.
        EXPECT_TRUE(IsWindowVisible(host.window));  // it waits for Windows to go down
    }
}

// ---------------------------------------------------------------- screenshots (one run per language)

TEST(Screens, EveryDialogOfTheWizardFrameworkInTheUsersLanguage) {
    // `control` is the id the host waits for before the shot is taken. `textArea` is where light
    // text must show.
    struct Shot {
        const char* name;
        std::string arguments;
        SIZE size;
        int control;
        RECT textArea;  // where text must show (client coordinates)
    } shots[] = {
        {"tip", "--tip key:cancelinstalltip", kMessageBox, IDC_MESSAGE_TEXT, {84, 22, 340, 134}},
        {"tip_long", "--tip key:uninstallfinishtip", kMessageBox, IDC_MESSAGE_TEXT, {84, 22, 340, 134}},
        {"tip_waiting", "--wait key:cancelinstalltip", kMessageBox, IDC_WAITING_TEXT, {84, 88, 340, 112}},
        {"tip_certain", "--certain key:uninstalltip", kMessageBox, IDOK, {84, 22, 340, 134}},
        {"restart_install",
         "--restart 0 --command-file C:\\\\unused.txt",
         kFullPage,
         IDC_RESTART_FINISH,
         {130, 100, 630, 325}},
        {"restart_uninstall",
         "--restart 1 --command-file C:\\\\unused.txt",
         kFullPage,
         IDC_RESTART_FINISH,
         {130, 100, 630, 325}},
        {"port", "--port 8080", kPortDialog, IDC_PORT_EDIT, {20, 36, 332, 60}},
    };
    SetCursorPos(0, 0);  // no tooltip over the picture
    for (const Shot& shot : shots) {
        Host host(shot.arguments, shot.size, {shot.control});
        ASSERT_NE(host.window, nullptr) << shot.name;
        mouseAt(2, 2, MOUSEEVENTF_MOVE);  // away from the tools, so that no tooltip covers the picture
        // Lets the window finish drawing before the screenshot.
        Sleep(700);
        // An empty path means the screenshot was not saved.
        std::string path = E2E::saveScreenshot(host.window, language() + "/" + shot.name);
        EXPECT_FALSE(path.empty()) << shot.name;
        // Light text in its area; the waiting box redraws its line as the dots cycle, so a capture
        // may fall between erasing and drawing: the text must show within a few cycles.
        const auto textDrawn = [&] {
            E2E::Image image = E2E::captureClient(host.window);
            if (image.empty()) return false;
            E2E::Image text =
                E2E::crop(image, shot.textArea.left, shot.textArea.top, shot.textArea.right - shot.textArea.left,
                          shot.textArea.bottom - shot.textArea.top);
            // A pixel counts as text when its red, green and blue bytes (bits 16–23, 8–15 and 0–7)
            // all exceed 120. More than 40 such pixels in the area count as drawn text.
            return countPixels(text, [](uint32_t p) {
                       int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                       return r > 120 && g > 120 && b > 120;
                   }) > 40;
        };
        // Up to 3 seconds, so a capture between erase and redraw of the waiting line is retried.
        EXPECT_TRUE(E2E::waitUntil(textDrawn, 3000)) << shot.name << ": no text drawn";
    }
}
