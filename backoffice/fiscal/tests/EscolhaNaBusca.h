#pragma once

#include "BuscaGenerica.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"

#include <QTest>
#include <memory>

// The next generic search answered as a person does: searched, the row
// whose cell of that grid column (the first is the rows' own) holds the
// value chosen by Enter. Its title lands in *legenda once it has run.
inline void escolherNaBusca(teste::ExecutorModalRoteirizado& modais, int coluna, const QString& valor,
                            const std::shared_ptr<QString>& legenda)
{
    modais.esperar(QStringLiteral("BuscaGenerica"), [coluna, valor, legenda](QDialog& d) {
        auto& busca = static_cast<BuscaGenerica&>(d);
        *legenda = busca.windowTitle();
        busca.cmdPesquisar_Click();
        FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
        for (int linha = 1; linha < grade.Rows(); ++linha)
            if (grade.TextMatrix(linha, coluna) == valor)
                grade.setRow(linha);
        grade.setFocus();
        QTest::keyClick(&grade, Qt::Key_Return);
    });
}
