#pragma once

// A fresh window per test, its start-up dialog answered by the test.

#include <QLabel>
#include <QTest>
#include <memory>

#include "fake_prompter.h"
#include "form1.h"

struct Window {
  FakePrompter* prompter = nullptr;  // owned by the form
  std::unique_ptr<TForm1> form;

  // Starts the calculator; `setup` queues the answers, the first of which is
  // the character level asked at start-up.
  template <typename Setup>
  explicit Window(Setup setup) {
    auto fake = std::make_unique<FakePrompter>();
    prompter = fake.get();
    setup(*prompter);
    form = std::make_unique<TForm1>(std::move(fake));
  }
  Window() : Window([](FakePrompter& p) { p.cancel(); }) {}

  template <typename T = QWidget>
  T* find(const char* name) const {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control named %s", name);
    return w;
  }
  QString text(const char* name) const { return find<QLabel>(name)->text(); }

  // Shows the window and makes it active, as a user would find it.
  void show() {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
};
