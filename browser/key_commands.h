// The browser's keyboard commands.
#pragma once

void HandleKey(int key);
