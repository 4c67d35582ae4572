#!/bin/sh
# Brings every catalogue (translations/qtrv_*.ts) up to date with the texts in the code: new texts
# are added unfinished, texts no longer in the code are dropped, translations kept. Run it after a
# text a user reads changes, then translate what is unfinished (docs/translating.md).
# With QTRV_CATALOGUES_ONLY_GIVEN=1, only the catalogues named after -ts on its command line.
set -eu
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
if [ "${QTRV_CATALOGUES_ONLY_GIVEN:-}" != 1 ]; then
    set -- -ts translations/qtrv_*.ts "$@"
fi
exec "$lupdate" -silent -locations none -no-obsolete \
    -tr-function-alias QT_TRANSLATE_NOOP+=QTRV_TEXT,QT_TRANSLATE_N_NOOP+=QTRV_TEXT_N \
    -extensions cpp,h \
    words protocol process ports link conversation tunes history widgets window app cli web \
    "$@"
