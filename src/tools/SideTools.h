#pragma once
// Installs the hexadecimal converter and the OAuth2 token utility into the dialog launchers.

void registerSideTools();
