#pragma once

#include "service/zavu_tip.h"

// What the status bar's buttons, the menu and the shortcuts switch.
namespace zavu {

// These are settings, and reach config.json at once.
void toggleChineseEnglish(ZAVUTip& tip);
void toggleChinesePunct(ZAVUTip& tip);
void toggleFullWidth(ZAVUTip& tip);
void toggleInputMode(ZAVUTip& tip);
void setInputMode(ZAVUTip& tip, InputMode mode);
void toggleStatusBar(ZAVUTip& tip);

// Annotation, the pinyin display and the auxiliary mode exclude one another, and are not saved.
void setZhuyinMode(ZAVUTip& tip, AnnotationMode mode);
// Choosing the mode that is on switches annotation off.
void setAnnotationMode(ZAVUTip& tip, AnnotationMode mode);
// Pinyin instead of characters: for this input, or from now on.
void togglePinyinDisplay(ZAVUTip& tip);
void togglePinyinPersist(ZAVUTip& tip);
void exitAuxMode(ZAVUTip& tip);

void toggleTextBoard(ZAVUTip& tip);
void toggleSoftKeyboard(ZAVUTip& tip);

}  // namespace zavu
