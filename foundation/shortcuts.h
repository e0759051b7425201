// Shell shortcuts (".lnk") of an installed product on the desktop and in the start menu.
#pragma once

#include <functional>
#include <string>

namespace SetUp {

class CMenuAndDesk {
public:
    explicit CMenuAndDesk(std::string installPath = std::string()) : installPath_(std::move(installPath)) {}

    const std::string& installPath() const { return installPath_; }
    void setInstallPath(const std::string& path) { installPath_ = path; }

    // Desktop, or start menu + "\Programs\" + (subfolder, or the program group when it is empty).
    // Common folders when the installation is per machine, the user's otherwise. The start-menu
    // folder is created when missing.
    static std::wstring shortcutFolder(bool desktop, bool plainGroup, const std::wstring& subfolder);
    // The program group: brand name, + " Professional" for brand 0 unless `plainGroup`.
    static std::wstring programGroup(bool plainGroup);

    // Writes `name`.lnk on the desktop or in the program group. False when COM or the link fails;
    // a link that cannot be saved is logged.
    bool createShortcut(const std::wstring& target, const std::wstring& workingDir, const std::wstring& name,
                        bool desktop, const std::wstring& icon) const;
    void createClientShortcuts() const;
    void createServiceManagerShortcuts() const;
    void createWebShortcuts(int productType) const;
    // Writes the uninstaller into the product data folder and every shortcut of the product.
    void createAllShortcuts(bool agentServiceExists) const;

    void DelStartMenuShortcutIcon(const std::wstring& name, bool plainGroup, const std::wstring& subfolder) const;
    void deleteDesktopShortcut(const std::wstring& name) const;
    // Removes the program group(s) when empty or missing; a group that still holds entries stays.
    void deleteProgramGroup(const std::wstring& subfolder) const;

    // Web port of the platform ("ZORPort"/"Nginx" of SYS "Setup.xml") and of the storage access
    // component (Tomcat connector "port"); 0 when not readable.

private:
    std::string installPath_;
};

// Translation of `key` with its one "%s" filled with `value`.
std::wstring formatTranslated(const std::string& key, const std::wstring& value);

// Engine step: every shortcut of the installed product, then one progress step. Nothing when cancelled.
void createShortcuts(CMenuAndDesk& menuAndDesk, const std::string& installPath,
                     const std::function<bool()>& isCancelled,
                     const std::function<void(const std::wstring&)>& setStatusText,
                     const std::function<void()>& progressStep);

}  // namespace SetUp
