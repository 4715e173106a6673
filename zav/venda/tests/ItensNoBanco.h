#pragma once

#include "TelaDeVendaNoBanco.h"

#include "ComboBox.h"
#include "DigitacaoNoFoco.h"
#include "EstadoECF.h"
#include "FlexGrid.h"
#include "LinhasDoPatio.h"
#include "TextoECF.h"

#include <QPushButton>

// The sale screen of TelaDeVendaNoBanco selling items on a settled sale:
// diesel (product 1) is now a fuel of pump 1 (nozzle "41"), with three
// pending dispensings of 120,00, 5,00 and 50,00 at 5,00 a litre; product 2
// is a motor oil sold by the unit at 15,90 with its bar code, product 3 a
// service. The screen is shown and active, so the focus moves as typed.
class ItensNoBanco : public TelaDeVendaNoBanco {
protected:
    static constexpr int32_t Oleo = 2;
    static inline const QString CodigoDeBarras = QStringLiteral("7891000100103");

    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executarNoBanco({
            QStringLiteral("UPDATE Produto SET Vl_Preco = 5, Fl_VendBomba = 1, No_SitTributaria = '60', "
                           "No_TribIcms = 6, Ic_Ativo = 1, Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = 1"),
            QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                           "Vl_Preco, Cd_CodBarras, No_SitTributaria, No_TribIcms, Ic_Ativo) VALUES (1, 2, "
                           "'OLEO MOTOR 1L', 1, 'UN', 15.9, '%1', '60', 6, 1)")
                .arg(CodigoDeBarras),
            QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                           "Vl_Preco, No_SitTributaria, No_TribIcms, Ic_Ativo) VALUES (1, 3, 'LAVAGEM', 2, 'SV', 30, "
                           "'00', 8, 1)"),
        });
        const auto executar = [this](const QString& sql) { executarNoBanco({sql}); };
        patio::bomba(executar, {.codigo = 1, .endereco = "41"});
        executarNoBanco({QStringLiteral("UPDATE Bomba SET Cd_Produto = 1 WHERE Cd_Bomba = 1")});
        for (const auto& [codigo, total, termino] :
             {std::tuple{101, 120.0, "2024-03-05 09:00:00"}, {102, 5.0, "2024-03-05 09:10:00"},
              {103, 50.0, "2024-03-05 09:20:00"}})
            patio::abastecimento(executar, {.codigo = codigo, .endereco = "41", .termino = termino,
                                            .litros = total / 5, .total = total, .caixa = 7,
                                            .encerrante = 1000.0 + codigo});
    }

    // The screen loaded and shown, a settled sale chosen and "&Vender"
    // pressed: the coupon open on the item step.
    void abrirVenda()
    {
        ASSERT_TRUE(abrirTela());
        tela->show();
        tela->activateWindow();
        QApplication::setActiveWindow(tela.get());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
    }
    void natureza(const char* texto)
    {
        auto& lista = controle<ComboBox>("Tp_NaturezaProduto");
        lista.setListIndex(lista.findText(QString::fromUtf8(texto)));
    }
    void escrever(const char* nome, const QString& texto) { controle<QLineEdit>(nome).setText(texto); }
    QString texto(const char* nome) const
    {
        if (auto* lista = tela->findChild<ComboBox*>(QLatin1String(nome)))
            return lista->Text();
        return controle<QLineEdit>(nome).text();
    }
    // The quantity typed, Enter, Tab past the bar code, the product's code
    // and Enter up to the item's ">".
    void ateOConcluirPeloCodigo(const QString& quantidade, const QString& codigo)
    {
        using teste::DigitacaoNoFoco;
        controle<QWidget>("Qt_Unidade").setFocus();
        DigitacaoNoFoco::digitar(quantidade);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
        DigitacaoNoFoco::digitar(codigo);
        for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
    }
    // The focus into the field and out of it, as the cashier's Tab does.
    void passarPor(const char* nome)
    {
        controle<QWidget>(nome).setFocus();
        controle<QWidget>("Cd_PonVen").setFocus();
    }
    bool concluirItem() { return tela->Concluir(3); }

    // The entries of the pending list and their dispensings.
    QStringList entradas()
    {
        QStringList r;
        const auto& lista = controle<ComboBox>("Vl_Total");
        for (int i = 0; i < lista.ListCount(); ++i)
            r << lista.List(i);
        return r;
    }
    QList<int> dispensings()
    {
        QList<int> r;
        const auto& lista = controle<ComboBox>("Vl_Total");
        for (int i = 0; i < lista.ListCount(); ++i)
            r << lista.ItemData(i);
        return r;
    }
    // The grid's cells of a row, joined by "|".
    QString linhaDaLista(int linha)
    {
        const auto& grade = controle<FlexGrid>("MSHLstItens");
        QStringList celulas;
        for (int coluna = 0; coluna < 7; ++coluna)
            celulas << grade.TextMatrix(linha, coluna);
        return celulas.join(QLatin1Char('|'));
    }
    int linhasDaLista() { return controle<FlexGrid>("MSHLstItens").Rows(); }
    Variant doItem(const char* coluna, int No_Item = 1)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND No_Item = %2")
                              .arg(QLatin1String(coluna))
                              .arg(No_Item));
    }
    int contar(const QString& sql) { return lerDoBanco(sql).paraLong(); }
    bool baixado(int Cd_Abastecimento)
    {
        return lerDoBanco(QStringLiteral("SELECT Ic_Baixado FROM Abastecimento WHERE Cd_Abastecimento = %1")
                              .arg(Cd_Abastecimento))
            .paraBoolean();
    }
    // The printer's next answer to its grand total, so many cents off the truth.
    void grandeTotalDesviado(qint64 centavos)
    {
        ecf.injetarResposta(QStringLiteral("GrandeTotal"), TextoECF::digitos(ecf.estado().gt + centavos, 18));
    }
    int chamadasDe(const char* funcao)
    {
        return int(ecf.funcoesChamadas().count(QLatin1String(funcao)));
    }
};
