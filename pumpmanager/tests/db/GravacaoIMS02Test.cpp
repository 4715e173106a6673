#include "CicloNoBanco.h"

#include "SimuladorIMS02.h"

namespace {

// The same station with an IMS02 box: pump 1 is nozzle 6 (address "01"),
// whose last dispensing ended at 10:00:00; pump 2 is nozzle 21 ("02"),
// beyond the nozzles the manager keeps end times for.
class GravacaoIMS02 : public CicloNoBanco {
protected:
    void preparar() override
    {
        CicloNoBanco::preparar();
        const patio::Executar naOutra = [this](const QString& sql) { executarNaOutra(sql); };
        patio::bomba(naOutra, {.codigo = 6, .endereco = "01"});
        patio::bomba(naOutra, {.codigo = 21, .endereco = "02"});
        patio::abastecimento(naOutra, {.codigo = 6, .endereco = "01", .termino = "2026-12-16 10:00:00",
                                       .encerrante = 100});
        executarNaOutra(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, Cd_Caixa = 7, "
                                       "No_UltEncerranteAutomacao = 100 WHERE Cd_Bomba IN (6, 21)"));
        executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Cd_ModeloAutomacaoBombas = 2"));
        naLinha = &ims02;
    }

    int abastecerNaBomba(int bomba, int64_t centilitros)
    {
        return ims02.abastecer(bomba, centilitros, quando(9, 59));
    }
    QStringList terminos(const char* endereco)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Dt_Termino FROM Abastecimento WHERE De_EnderecoLogicoBico = '%1' "
                               "ORDER BY Dt_Termino")
                    .arg(QLatin1String(endereco)),
                &outra->ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista << rs.valor(QStringLiteral("Dt_Termino")).paraData().toString(QStringLiteral("HH:mm:ss"));
        return lista;
    }

    SimuladorIMS02 ims02;
};

// Each record is stored after the nozzle's last end time, the nozzle's
// automation totaliser follows, the stored counter is 0 and the box moves on
// after each commit.
TEST_F(GravacaoIMS02, TerminoCresceEPonteiroAnda)
{
    ligar();
    abastecerNaBomba(1, 417);
    abastecerNaBomba(1, 100);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(terminos("01"), (QStringList{QStringLiteral("10:00:00"), QStringLiteral("10:00:01"),
                                           QStringLiteral("10:00:02")}));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT No_UltEncerranteAutomacao AS v FROM Bomba WHERE Cd_Bomba = 6"))
                         .paraDouble(),
                     105.17);
    EXPECT_EQ(contadorGuardado(), 0);
    EXPECT_EQ(ims02.ponteiro(), 2);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A 0-litre record carries the closing totaliser of the sale before it: it
// is stored beside it, and that sale stays as it was, still to be sold.
TEST_F(GravacaoIMS02, ZeroLitroNaoApagaOAbastecimentoAnterior)
{
    ligar();
    abastecerNaBomba(1, 417);
    abastecerNaBomba(1, 0);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    db::Recordset rs = linhasApos("01", "2026-12-16 10:00:00");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), Currency::deUnidades(208500));
    EXPECT_FALSE(rs.valor(QStringLiteral("Ic_Baixado")).paraBoolean());
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 104.17);
    rs.MoveNext();
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), Currency());
    EXPECT_TRUE(rs.valor(QStringLiteral("Ic_Baixado")).paraBoolean());
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 104.17);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// Nozzle 21 has no end-time entry: its record fails each cycle with one
// error entry and stays at the box.
TEST_F(GravacaoIMS02, BicoAlemDe20Falha)
{
    ligar();
    abastecerNaBomba(2, 300);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    EXPECT_TRUE(terminos("02").isEmpty());
    EXPECT_EQ(ims02.ponteiro(), 0);
    ASSERT_EQ(painel.log.size(), 2);
    EXPECT_TRUE(painel.log.front().startsWith(QStringLiteral("9-"))) << painel.log.front().toStdString();
    EXPECT_TRUE(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErros)
                    .contains(QStringLiteral(", Principal.mObBOAutomacaoIMS02_ChegouAbastecimento\r\n")));
}

// An IMS02 record unreadable at every try is given up without a row: the
// IMS02 record's figures are not read without its check, so the words send
// the cashier to the record, and the box moves on.
TEST_F(GravacaoIMS02, IlegivelDadoPorPerdidoSemLinha)
{
    ligar();
    abastecerNaBomba(1, 417);
    ims02.injetar(CaixaSimulada::Falha::CheckErrado, 10);
    for (int tique = 0; tique < 10; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(terminos("01"), QStringList{QStringLiteral("10:00:00")});
    EXPECT_EQ(ims02.ponteiro(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 1);
    EXPECT_TRUE(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao)
                    .contains(QStringLiteral("Abastecimento perdido: registro da automação ilegível em 10 tentativas, sem "
                                             "bico reconhecível; lance-o à mão pelo registro: (")));
}

}  // namespace
