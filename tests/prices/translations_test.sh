#!/usr/bin/env bash
# The translations of mertsalin-prices are in step with its sources: the
# template holds exactly the texts of the Tr("...") calls in prices/*.cpp (a
# text added or changed without tools/update-translations fails here), and
# every .po translates every text of the template, none of them fuzzy, with
# the placeholders and line ends msgfmt checks.
#   translations_test.sh PRICES_DIR
set -euo pipefail
prices=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$prices"
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --no-wrap --msgid-bugs-address= \
  -o "$work/sources.pot" ./*.cpp 2>/dev/null
# Each holds every text of the other: the same texts.
msgcmp --use-untranslated "$work/sources.pot" po/mertsalin-prices.pot
msgcmp --use-untranslated po/mertsalin-prices.pot "$work/sources.pot"
for po in po/*.po; do
  # Untranslated and fuzzy texts count as missing.
  msgcmp "$po" po/mertsalin-prices.pot
  msgfmt --check -o /dev/null "$po"
done
echo "translations in step with the sources: $(ls po/*.po | xargs -n1 basename | tr '\n' ' ')"
