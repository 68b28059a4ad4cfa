/*
 * Event handlers run inside Yield, so the caller's state may have changed when it returns.
 */
#include "platform/qt/QtUiYield.h"

#include <QCoreApplication>

void QtUiYield::Yield() { QCoreApplication::processEvents(); }
