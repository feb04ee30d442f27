// The model's device message box as a message box of the program.
#pragma once

// Makes the model's device messages message boxes of the platform's services: the model's 8-bit text in
// the code page of the device language, an empty caption, OK or Yes and No, no icon.
void install_device_message_presenter();
