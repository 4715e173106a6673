#pragma once

#include <QString>

class QWidget;

// The caption a person reads for the control, without its access-key mark:
// the label given it as buddy, else the label just before it on its line
// with nothing between them, else the label just above it (both within the
// control's own panel); its tip, or its name, when no label names it. A
// label just after another field, nearer that field than this one, is that
// field's unit ("%") and names no other.
QString legendaDoControle(const QWidget& controle);
