// The fixed text lists behind the tone, code and time-offset fields, and the DSC beep-output row order.
#pragma once

#include <string>
#include <vector>

// 0 "Off", 1-50 the CTCSS tones "67.0Hz" .. "254.1Hz".
void LoadCtcssList(std::vector<std::string>& list);
std::vector<std::string> LoadCtcssList();

// 0 "Off", 1-104 the DCS codes "023" .. "754".
void LoadDcsList(std::vector<std::string>& list);
std::vector<std::string> LoadDcsList();

// 0-24: "-12:00" .. "-1:00", " 0:00", "+1:00" .. "+12:00".
void BuildTimeOffsetList(std::vector<std::string>& list);
std::vector<std::string> BuildTimeOffsetList();

// The BeepOut slot in which beep-output row 0-7 is stored; any other row gives 0.
int MapBeepOutIndex(int row);
