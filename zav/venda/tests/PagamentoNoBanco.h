#pragma once

#include "TelaDeVendaNoBanco.h"

#include "ComboBox.h"
#include "EstadoECF.h"

#include <QPushButton>

// A settled sale of one item on the sale screen, paid on its payment step.
// Besides cash (5, change allowed) the station takes: 6 VALE, which must
// equal the purchase within 0,05; 7 CARTA FRETE, which gives no change;
// 8 PROMISSORIA, numbered, dated up to later days, whose number the cashier
// is told to note; 9 CHEQUE, read by its CMC7 line and consulted first.
class PagamentoNoBanco : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        const QString colunas = QStringLiteral(
            "INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, Fl_AceitarDataAtual, "
            "Fl_AceitarValorPositivo, Fl_PermitirTrocoNaVenda, Ic_ExigirRecebimentoMesmoValorCompra, "
            "Vl_AdmitidoDiferencaValorCompraERecebimento, Fl_AvisarParaAnotaNUmero, Fl_DigNumero, "
            "Fl_AceitarDataFutura, Fl_AceitarDuplicidade, Fl_eTefCRT, Fl_eTecBanCRT, Fl_eCheque, Fl_DigCmc7) VALUES ");
        executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_AceitarValorPositivo = 1, "
                                        "Fl_PermitirTrocoNaVenda = 1, Fl_DisParaSuprimento = 1, "
                                        "Fl_AceitarDuplicidade = 1 "
                                        "WHERE Cd_TipoRecebimento = 5"),
                         colunas + QStringLiteral("(6, 'VALE', 1, 1, 1, 1, 1, 0.05, 0, 0, 0, 1, 0, 0, 0, 0)"),
                         colunas + QStringLiteral("(7, 'CARTA FRETE', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0)"),
                         colunas + QStringLiteral("(8, 'PROMISSORIA', 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0)"),
                         colunas + QStringLiteral("(9, 'CHEQUE', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1)")});
        ecf.alterar([](EstadoECF& e) {
            for (const char* forma : {"VALE", "CARTA FRETE", "PROMISSORIA", "CHEQUE"})
                e.formas.push_back({QString::fromLatin1(forma), 0});
        });
    }

    // A coupon of the settled condition without invoice, its items sold.
    void abrirVenda(std::initializer_list<int> itens)
    {
        ASSERT_TRUE(abrirTela());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        uint8_t numero = 0;
        for (int reais : itens)
            venderItem(++numero, reais);
        // As item entry leaves it once an item is sold.
        controle<QWidget>("cmdReceberVenda").setEnabled(true);
        cupom = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    }
    // The receipt type chosen as the cashier picks it from the list.
    void escolher(const QString& tipo)
    {
        auto& lista = controle<ComboBox>("Cd_TipoRecebimento");
        const int indice = lista.findText(tipo);
        ASSERT_GE(indice, 0) << tipo.toStdString();
        lista.setListIndex(indice);
    }
    // The cashier leaves the receipt-type list with Enter; the list moves
    // the focus on once Qt's own focus change is over.
    void sairDaLista()
    {
        QTest::keyClick(&controle<ComboBox>("Cd_TipoRecebimento"), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // One receipt through the step: "&Receber", the type, the value typed,
    // then the step's confirmation.
    bool receber(const QString& tipo, const QString& valor)
    {
        controle<QPushButton>("cmdReceberVenda").click();
        escolher(tipo);
        controle<QLineEdit>("Vl_Recebimento").setText(valor);
        return tela->ReceberVenda();
    }
    // The stored consultation of the cheque of the line chequeConsultado.
    void consulta(bool consultado, bool liberado)
    {
        executarNoBanco({QStringLiteral("INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento, "
                                        "Cd_Cmc7, Fl_Consultado, Fl_ReceberCheque, Cd_Tipo0, Cd_CgcCpf0, Tp_Operacao) "
                                        "VALUES (1, 234, '0012345678', '004567', '%1', %2, %3, 1, '11144477735', 1)")
                             .arg(chequeConsultado)
                             .arg(consultado ? 1 : 0)
                             .arg(liberado ? 1 : 0)});
    }
    int recebimentos()
    {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM RecebimentoCupom WHERE No_CupomFiscal = %1").arg(cupom))
            .paraLong();
    }
    Currency somaDosRecebimentos()
    {
        return lerDoBanco(QStringLiteral("SELECT COALESCE(SUM(R.Vl_Recebimento), 0) FROM Recebimento R INNER JOIN "
                                         "RecebimentoCupom C ON C.No_Recebimento = R.No_Recebimento "
                                         "WHERE C.No_CupomFiscal = %1")
                              .arg(cupom))
            .paraCurrency();
    }
    int linhasDePagamento() const
    {
        return int(ecf.funcoesChamadas().count(QStringLiteral("EfetuaFormaPagamento")));
    }
    bool concluido()
    {
        return lerDoBanco(QStringLiteral("SELECT Ic_CupomConcluido FROM CupomFiscal WHERE No_CupomFiscal = %1")
                              .arg(cupom))
            .paraBoolean();
    }

    int32_t cupom = 0;
    const QString chequeConsultado = QStringLiteral("001023460180045675300123456782");
};
