#pragma once

class ResultPages;
struct Sign;

// The two operations that write a sign's texts and picture into the pages of a reading, in the order
// the captions stand (ReadingCaptions).
namespace modHalcyra {

void ShowSunSignDetails(const Sign& sign, ResultPages& pages);
void ShowDesignDetails(const Sign& sign, ResultPages& pages);

} // namespace modHalcyra
