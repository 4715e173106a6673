#pragma once

#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "DialetoSql.h"

#include "Retrato.h"

#include <QWidget>

// A station on the fiscal screens' database: fuels 1 "GASOLINA COMUM" and
// 2 "OLEO DIESEL", pipe systems 1 (fuel 1, tanks 1 and 2) and 2 (fuel 2,
// tank 3), strapping table 1 with marks at 1, 10, 100, 101 and 102 cm, the
// pipe systems' stock of the last closed day (15/12: 9.000 and 4.000
// litres), nozzle 3 at address "A3"; the screens open in a bare main window.
class PostoNoBanco : public TelaFiscalNoBanco {
protected:
    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const auto& [produto, nome] : {std::pair{1, "GASOLINA COMUM"}, {2, "OLEO DIESEL"}}) {
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                                    "VALUES (1, %1, '%2', 1)")
                         .arg(produto)
                         .arg(QLatin1String(nome)));
            executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, "
                                    "Qt_Diferenca) VALUES (1, %1, %1, 0)")
                         .arg(produto));
        }
        for (const auto& [tanque, sisTubulacao] : {std::pair{1, 1}, {2, 1}, {3, 2}})
            executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                    "Tp_MedidaTanque, Qt_Capacidade) VALUES (1, %1, %2, %2, 1, 15000)")
                         .arg(tanque)
                         .arg(sisTubulacao));
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                                "(1, 1, 100), (1, 10, 1000), (1, 100, 9964), (1, 101, 9975), (1, 102, 10052)"));
        for (const auto& [sisTubulacao, estoque] : {std::pair{1, 9000}, {2, 4000}})
            executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                    "Cd_Produto, Qt_Estoque) VALUES (1, %1, %2, %2, %3)")
                         .arg(DialetoSql::date(hoje.addDays(-2)))
                         .arg(sisTubulacao)
                         .arg(estoque));
        executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, "
                                "Cd_SisTubulacao, Cd_Produto) VALUES (1, 3, 'A3', 1, 1)"));
        janela = std::make_unique<JanelaDeEdicao>();
    }

    void TearDown() override
    {
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    // Enter (or Escape backwards) until the control has the focus; false
    // when it never comes.
    static bool irPara(const QString& controle, Qt::Key tecla = Qt::Key_Return)
    {
        for (int i = 0; i < 40 && foco() != controle; ++i)
            teclar(tecla);
        return foco() == controle;
    }

    static void fotografar(QWidget& tela, const QString& nome) { teste::fotografar(tela, nome); }

    std::unique_ptr<JanelaDeEdicao> janela;
};
