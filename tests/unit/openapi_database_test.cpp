// The OpenAPI product's database: created from its own scripts on a fresh installation, and
// updated from the web platform's scripts on an upgrade (the only product whose upgrade runs them).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "components/component.h"
#include "foundation/install_options.h"
#include "foundation/tip_presenter.h"
#include "recipe_support.h"
#include "test_support.h"

using SetUp::CComponent;
using namespace RecipeTests;

TEST(OpenApiDatabase, ScriptsComeFromTheProductAndTheRoad) {
    Base::CServerManager::instance().setPollingForTesting(100, 50);
    std::vector<std::wstring> tips;
    // Every tip shown is collected here, and the test requires at the end that none was shown.
    SetUp::setTipPresenter([&](const std::wstring& text) { tips.push_back(text); });
    const std::string data = "D:\\OpenAPI data";
    SetUp::CInstallOptions::instance().setDatabasePath(data);
    struct Row {
        const char* name;
        bool upgrade;
        bool repair;
        // A non-empty value selects the expected command; an empty one means initDatabase must run
        // nothing.
        const char* scripts;  // relative to root; empty: nothing runs
    } rows[] = {
        {"fresh", false, false, "\\ZOR Servers\\PostgreSQL9.6.13\\belvane_init"},
        {"upgrade", true, false, "\\ZOR Servers\\OpenAPI\\belvane\\bin\\belvanedb\\belvane_update"},
        {"repair", false, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a newly created PostgreSQL stub and its own scratch root, so no row
        // sees the state of an earlier one.
        createStubService("PostgreSQL");
        const std::string root = TestSupport::makeScratchDir("openapi db");
        const std::string home = root + "\\ZOR Servers\\PostgreSQL9.6.13\\";
        // The callback returns true for every command, and `runner.matching` later returns the
        // recorded commands that contain a given text.
        CommandRunner runner([](const CommandRunner::Command&) { return true; });
        CComponent(0, root, context(row.upgrade, row.repair, "1.05.000")).initDatabase();
        // The command changes into the script folder and runs the batch with the PostgreSQL home
        // and the data path. It appends output to createDB.log under the root. For "repair" the
        // list is empty.
        const std::vector<std::string> expected =
            *row.scripts ? std::vector<std::string>{"/c cd /d \"" + root + row.scripts +
                                                    "\" && .\\x-createDB-Integration.bat \"" + home + "\" \"" + data +
                                                    "\">>\"" + root + "\\installation log\\createDB.log\""}
                         : std::vector<std::string>{};
        EXPECT_EQ(runner.matching("x-createDB-Integration.bat"), expected);
        // The database service should run only when its scripts ran; on repair it stays stopped.
        EXPECT_EQ(serviceState("PostgreSQL"), static_cast<DWORD>(*row.scripts ? SERVICE_RUNNING : SERVICE_STOPPED));
        EXPECT_FALSE(Base::pathExists(root + "\\ZOR Servers\\backup"));
        // Removing the stub here lets the next row create it again from scratch.
        removeService("PostgreSQL");
    }
    EXPECT_TRUE(tips.empty());
    // Clears the presenter so later tests do not push into `tips`, which goes out of scope here.
    SetUp::setTipPresenter(nullptr);
}
