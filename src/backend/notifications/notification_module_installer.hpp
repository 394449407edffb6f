/*
 * Splits registering the notification service from starting it, in that order.
 */
#pragma once

namespace kelmora::NotificationModuleInstaller {

void Install();
void Initialise();

} // namespace kelmora::NotificationModuleInstaller
