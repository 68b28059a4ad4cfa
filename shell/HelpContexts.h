// Help context numbers of the controls: F1 on a focused control opens the help file at its number.
#pragma once

class QWidget;

void SetHelpContextId(QWidget* control, int contextId);
// The control's own number; 0 when it has none.
int HelpContextId(const QWidget* control);
// The number F1 shows for a control: its own, else the first of its containers that has one; 0 (the
// help file's contents) when none has.
int EffectiveHelpContextId(const QWidget* control);
