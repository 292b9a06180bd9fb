// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessible_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

void SetAccessibleTexts(QWidget& window, const char* context,
                        std::span<const AccessibleTexts> texts) {
  for (const AccessibleTexts& row : texts) {
    QWidget* control = window.objectName() == QLatin1String(row.objectName)
                           ? &window
                           : window.findChild<QWidget*>(row.objectName);
    Q_ASSERT_X(control, "SetAccessibleTexts", row.objectName);
    if (!control) continue;
    QList<QWidget*> targets{control};
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
      targets << box->lineEdit();
    for (QWidget* target : targets) {
      if (row.name) target->setAccessibleName(QCoreApplication::translate(context, row.name));
      if (row.description) {
        target->setAccessibleDescription(QCoreApplication::translate(context, row.description));
      }
    }
  }
}
