/*
 * Builds the id string and uses it to find the icon.
 */
#include "app_identity.h"

QString AppId() { return QStringLiteral(MERTSALIN_APP_ID); }

QIcon AppIcon() { return QIcon::fromTheme(AppId(), QIcon(QStringLiteral(":/app/icon.png"))); }
