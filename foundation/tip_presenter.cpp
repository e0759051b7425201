/*
 * Keeps one replaceable message presenter behind a mutex; presentTip copies it under the lock and
 * calls it outside, so a modal presenter never holds the lock, and falls back to a system box
 * titled with the product name.
 */
#include "foundation/tip_presenter.h"

#include <windows.h>

#include <mutex>

#include "foundation/product_config.h"

namespace SetUp {

namespace {
std::mutex g_presenterMutex;
TipPresenter g_presenter;  // guarded by g_presenterMutex
}  // namespace

void setTipPresenter(TipPresenter presenter) {
    std::lock_guard<std::mutex> lock(g_presenterMutex);
    g_presenter = std::move(presenter);
}

void presentTip(const std::wstring& message) {
    TipPresenter presenter;
    {
        std::lock_guard<std::mutex> lock(g_presenterMutex);
        presenter = g_presenter;
    }
    if (presenter) {
        presenter(message);
        return;
    }
    MessageBoxW(nullptr, message.c_str(), CProductConfig::instance().productName().c_str(), MB_OK);
}

}  // namespace SetUp
