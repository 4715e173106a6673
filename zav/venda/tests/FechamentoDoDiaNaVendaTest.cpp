#include "ComandosFiscaisNoBanco.h"

namespace {

const QDate dia(2026, 12, 17);

class FechamentoDoDiaNaVenda : public ComandosFiscaisNoBanco {
protected:
    void fecharEm(const QDateTime& momento, RespostaMsgBox resposta, const QString& pergunta)
    {
        telaEm(momento);
        ecf.limparChamadas();
        caixa.esperar({pergunta, QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion, vbDefaultButton2},
                      resposta);
        comandos->FecharDia();
    }
    int reducoesNaImpressora() const { return int(ecf.estado().memoriaFiscal.size()); }
};

const QString fechaHoje = QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o "
                                         "movimento de hoje, ou seja, não será possível nenhum novo movimento.");

// Yes closes the printer's day with its reduction Z, stored with its movement
// file; No leaves printer and database as they were.
TEST_F(FechamentoDoDiaNaVenda, ConfirmacaoDecideAReducao)
{
    diaDeVendas();
    fecharEm(Data::civil(dia, QTime(22, 0)), vbNo, fechaHoje);
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("ReducaoZ")));
    EXPECT_EQ(reducoesNaImpressora(), 0);
    EXPECT_EQ(reducoesGravadas(), 0);

    fecharEm(Data::civil(dia, QTime(22, 5)), vbYes, fechaHoje);
    EXPECT_EQ(reducoesNaImpressora(), 1);
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(dia))));
}

// A day left open past midnight is named in the question.
TEST_F(FechamentoDoDiaNaVenda, DiaAnteriorNomeadoNaPergunta)
{
    diaDeVendas();
    fecharEm(Data::civil(dia.addDays(1), QTime(1, 0)), vbNo,
             QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento "
                            "de:17/12/2026 , ou seja, não será possível novo movimento."));
    EXPECT_EQ(reducoesNaImpressora(), 0);
}

// A new printer, with no movement and never reduced: "Redução Z" asks
// nothing and sends no reduction.
TEST_F(FechamentoDoDiaNaVenda, ImpressoraNovaSemMovimentoNaoReduz)
{
    telaEm(Data::civil(dia, QTime(22, 0)));
    ecf.limparChamadas();
    caixa.esperar({QStringLiteral("A impressora não tem movimento a fechar: nenhuma redução Z foi feita."),
                   QStringLiteral("Imprimir Redução Z"), vbOKOnly, vbInformation},
                  vbOK);
    comandos->FecharDia();
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("ReducaoZ")));
    EXPECT_EQ(reducoesNaImpressora(), 0);
    EXPECT_EQ(reducoesGravadas(), 0);
}

// The printer's reduction Z of a program that ended before storing it:
// the next check stores its row and writes its signed movement file from
// the printer's data, and tells the cashier; once stored, there is nothing
// to tell.
TEST_F(FechamentoDoDiaNaVenda, ReducaoSemRegistroGravadaComOArquivo)
{
    diaDeVendas();
    telaEm(Data::civil(dia, QTime(22, 0)));
    driver->ImprimirReducaoZ();
    ASSERT_EQ(reducoesNaImpressora(), 1);
    ASSERT_EQ(reducoesGravadas(), 0);
    caixa.esperar({QStringLiteral("A redução Z do movimento de 17/12/2026 foi impressa, mas não tinha sido gravada no "
                                  "banco de dados. Ela e o arquivo do movimento foram gravados agora com os dados da "
                                  "impressora."),
                   QStringLiteral("Redução Z recuperada"), vbOKOnly, vbInformation},
                  vbOK);
    comandos->RecuperarReducaoZ();
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(reducoesGravadas(), 1);
    const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
    EXPECT_EQ(ler(QStringLiteral("SELECT No_ContadorReducaoZ AS v FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ECFRegistro60Mestre")).paraLong(), 1);
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(dia))));

    comandos->RecuperarReducaoZ();
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(arquivosDoMovimento().size(), 1);
}

}  // namespace
