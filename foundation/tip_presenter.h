// How code below the pages shows a one-button message: the application installs the real
// message box at start-up; tests install their own. Until then a plain system message box.
#pragma once

#include <functional>
#include <string>

namespace SetUp {

using TipPresenter = std::function<void(const std::wstring&)>;
void setTipPresenter(TipPresenter presenter);
// Shows the message modally on the calling thread.
void presentTip(const std::wstring& message);

}  // namespace SetUp
