/*
 * Checks the filter text CommonDialog builds for Qt from a table of filters and indices.
 */
#include "CommonDialog.h"

#include <gtest/gtest.h>

// The "|"-separated pairs become Qt's filter, the chosen pair first.
TEST(CommonDialogTest, FiltroDosPares)
{
    struct Caso {
        const char* filtro;
        int indice;
        const char* qt;
    };
    const Caso casos[] = {
        {"Planilhas (*.xls)|*.xls|Todos (*.*)|*.*", 1, "Planilhas (*.xls);;Todos (*.*)"},
        {"Planilhas (*.xls)|*.xls|Todos (*.*)|*.*", 2, "Todos (*.*);;Planilhas (*.xls)"},
        {"Texto|*.txt;*.log", 1, "Texto (*.txt *.log)"},
        {"Texto|*.txt", 5, "Texto (*.txt)"},
        {"", 1, ""},
    };
    for (const Caso& c : casos) {
        CommonDialog dialogo(nullptr);
        dialogo.Filter = QString::fromUtf8(c.filtro);
        dialogo.FilterIndex = c.indice;
        EXPECT_EQ(dialogo.filtroDoQt(), QString::fromUtf8(c.qt)) << c.filtro << " " << c.indice;
    }
}
