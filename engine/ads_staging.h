// How the platform's job has the ADS family's archives staged: by its nested ADS installer (given
// "u"), or, in a test program that carries no such image, by what the test puts in its place.
#pragma once

#include <functional>

namespace SetUp {

// Replaces the nested ADS run for every later job of this process; it returns whether it staged.
// An empty function restores the nested run.
void setAdsStagerForTesting(std::function<bool()> stager);

}  // namespace SetUp
