// Control ids the end-to-end tests drive: the installer's pages and message boxes (a namespace a
// page), and the framework test page of the UI host. One place for the numbers, so that a page's
// controls go by the same names in every test.
#pragma once

#include <windows.h>

// On every page and message box.
constexpr int kCloseButton = 1118;  // the picture button at the top right
constexpr int kBanner = 1119;
constexpr int kMessageArea = -1;  // a message box's text

namespace Start {
constexpr int kLicenceBox = 1011;
constexpr int kAcceptText = 1000;
constexpr int kInstallNow = 1120;
constexpr int kCustomLink = 1003;
constexpr int kCustomToggle = 1206;
// The custom view: features, installation mode, database and program directories.
constexpr int kServiceHeading = 1157;
constexpr int kServerBox = 1151;
constexpr int kServerText = 1184;
constexpr int kClientBox = 1153;
constexpr int kClientText = 1177;
constexpr int kStreamBox = 1152;
constexpr int kStreamText = 1178;
constexpr int kModeHeading = 1167;
constexpr int kNormalRadio = 1154;
constexpr int kNormalText = 1179;
constexpr int kMirrorRadio = 1155;
constexpr int kMirrorText = 1180;
constexpr int kSharedRadio = 1156;
constexpr int kSharedText = 1181;
constexpr int kDatabaseLabel = 1158;
constexpr int kDatabaseEdit = 1182;
constexpr int kDatabaseBrowse = 1004;
constexpr int kProgramLabel = 1159;
constexpr int kProgramEdit = 1183;
constexpr int kProgramBrowse = 1005;
}  // namespace Start

namespace Licence {
constexpr int kAcceptBox = 1011;
constexpr int kPrint = 1044;
}  // namespace Licence

// The page of a machine below the recommended configuration.
namespace Configuration {
constexpr int kHeading = 1201;
constexpr int kRecommendation = 1205;
constexpr int kNext = 1003;
}  // namespace Configuration

namespace Installing {
constexpr int kProgress = 1121;
constexpr int kCancel = 1003;
}  // namespace Installing

namespace Finish {
constexpr int kButton = 1123;
constexpr int kWebBox = 1008;
}  // namespace Finish

namespace Restart {
constexpr int kTitle = 1033;
}  // namespace Restart

// Modify, repair or remove an installed product.
namespace Maintenance {
constexpr int kModify = 1107;
constexpr int kRepair = 1106;
constexpr int kRemove = 1133;
constexpr int kServerBox = 1169;
constexpr int kClientBox = 1170;
constexpr int kStreamBox = 1009;
constexpr int kNext = 1120;
}  // namespace Maintenance

namespace Uninstalling {
constexpr int kProgress = 1121;
}  // namespace Uninstalling

namespace Upgrade {
constexpr int kUpgrade = 1120;
constexpr int kLater = 1197;
}  // namespace Upgrade

// The message box that only informs: its text button closes it as the picture button does.
namespace TipBox {
constexpr int kCloseText = IDCANCEL;
}  // namespace TipBox

// What the UI host adds to its framework test page.
constexpr int kHostDisabledButton = 2001;
constexpr int kHostProgressEmpty = 2002;
constexpr int kHostProgressFull = 2003;
constexpr int kHostCheckBox = 2004;
constexpr int kHostTextButton = 2005;
