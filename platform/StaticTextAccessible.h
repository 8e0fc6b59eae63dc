#pragma once
// What assistive tools see of a StaticText: a link named by its text whose
// one action, Press, does what a click does. It stays out of the focus chain.
namespace platform {

void InstallStaticTextAccessible();

}  // namespace platform
