// The toolkit's floor for start-up: a bare Qt window that asks a number first,
// as the calculator does, and does nothing else.

#include <QApplication>
#include <QInputDialog>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QInputDialog::getText(nullptr, QStringLiteral("Уровень Вашего персонажа"),
                        QStringLiteral("Укажите число от 4 до 79"), QLineEdit::Normal, QStringLiteral("4"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Мерцалин 4 (Зурмала Онлайн)"));
  window.setFixedSize(634, 318);
  window.show();
  return app.exec();
}
