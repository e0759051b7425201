// Asks for another port when the web server's port is taken; stays open until a free one is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/unique_handle.h"
#include "ui/controls/common_controls.h"
#include "ui/controls/my_button.h"
#include "ui/page.h"

// A decimal port from 1 to 65535 written without leading zeros.
bool isValidPortText(const std::wstring& text);

// Asks with the dialog for a job that needs another port (see components/port_prompt.h): the
// page the job runs under owns it. Nothing when the dialog did not end with OK.
std::optional<uint16_t> askWithPortDialog(uint16_t occupied);

class CNignxPort : public CSkinPage {
public:
    // port: the occupied port that the message names.
    explicit CNignxPort(uint16_t port, HWND parent = nullptr);

    uint16_t port() const { return port_; }
    // Replaces the check of whether a TCP port is taken (default: the system's port checker).
    void setPortCheck(std::function<bool(uint16_t)> check) { portInUse_ = std::move(check); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool drawBackground(HDC dc) override;

private:
    void showMessage();
    void onEditChange();

    uint16_t port_;
    std::wstring placeholder_;
    bool showingPlaceholder_ = true;
    std::function<bool(uint16_t)> portInUse_;
    CStatic message_;
    CEdit edit_;
    CMyButton okButton_;
    Base::UniqueGdiObject editBrush_;
};
