// Control ids the UI host adds to its framework test page (shared with the tests that drive it).
#pragma once

constexpr int kHostDisabledButton = 2001;
constexpr int kHostProgressEmpty = 2002;
constexpr int kHostProgressFull = 2003;
constexpr int kHostCheckBox = 2004;
constexpr int kHostTextButton = 2005;
