#include "ComandosFiscaisNoBanco.h"

#include "BOSistema.h"
#include "ErroLancado.h"

namespace {

constexpr int32_t ErroDeConferencia = ErroNumero::hr(0x800405F2);
const QString fonte = QStringLiteral("CupomFiscal.ConfereSerieEGTdoECF -> CupomFiscal.ConfereSerieEGTdoECF");
const QString suporte =
    QStringLiteral(" consequentemente nao e permitido nenhuma operacao. Solicite intervencao do suporte técnico.");

class ConferenciaDoECF : public ComandosFiscaisNoBanco {
protected:
    // Printer 1's row: its plain serial and the one it keeps enciphered.
    void serieRegistrada(const QString& simples, QString cifrada)
    {
        executar(QStringLiteral("UPDATE ECF SET No_Serie = '%1', No_SerieCriptografadaBLOWFISH = '%2' WHERE "
                                "No_Impressora = 1")
                     .arg(simples, sistema.Encriptar(cifrada)));
    }
    void serieRegistrada(const QString& serie) { serieRegistrada(serie, serie); }
    void gtDaImpressora(qint64 centavos)
    {
        ecf.alterar([&](EstadoECF& e) { e.gt = centavos; });
    }
    void gtDoRegistro(int reais)
    {
        comandos->ObBOECF().ObVO().Cd_PessoaUsuaria = 1;
        comandos->ObBOECF().ObVO().No_Impressora = 1;
        comandos->ObBOECF().AtualizarValorGT(Currency::deInteiro(reais));
    }
    Currency gtGravado() { return ecfDaTela.Consultar(false).Vl_GTotal(); }
    Erro recusa()
    {
        return teste::erroDe([&] { comandos->ConfereSerieEGTdoECF(); });
    }
    QString recusaDoGT(const char* ecf, const char* banco) const
    {
        return QStringLiteral("O Valor do GT não confere, no ECF consta:%1, no banco de dados consta:%2. Clique em "
                              "cancelar e solicite intervencao do suporte técnico.")
            .arg(QLatin1String(ecf), QLatin1String(banco));
    }
};

// The registered serial against the printer's: the models whose printer
// shows only 15 characters compare the start of a longer registered serial;
// blanks around either are ignored, a difference of case is not.
TEST_F(ConferenciaDoECF, SerieDaImpressoraPorModelo)
{
    const QString longa = QStringLiteral("BE0000SIM000001XYZAB");
    struct Caso {
        int modelo;
        QString registrada;
        QString naImpressora;
        bool aceita;
    };
    const Caso casos[] = {
        {ModeloECFBematechMP2000FITH, longa, QStringLiteral("BE0000SIM000001"), true},
        {ModeloECFBematechMp25Fi, longa, QStringLiteral("BE0000SIM000001"), true},
        {ModeloECFBematechMP20FI2, longa, QStringLiteral("BE0000SIM000001"), false},
        {ModeloECFBematechMP3000FITH, longa, QStringLiteral("BE0000SIM000001"), false},
        {ModeloECFBematechMP2000FITH, QStringLiteral("BE0000SIM000002"), QStringLiteral("BE0000SIM000001"), false},
        {ModeloECFBematechMP20FI2, QStringLiteral("  BE0000SIM000001 "), QStringLiteral("BE0000SIM000001"), true},
        {ModeloECFBematechMP20FI2, QStringLiteral("BE00SIM0001"), QStringLiteral("BE00SIM0001    "), true},
        {ModeloECFBematechMP20FI2, QStringLiteral("be0000sim000001"), QStringLiteral("BE0000SIM000001"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registrada.toStdString() + " modelo " + std::to_string(c.modelo));
        modeloDaImpressora(c.modelo);
        serieRegistrada(c.registrada);
        ecf.alterar([&](EstadoECF& e) { e.serie = c.naImpressora; });
        if (c.aceita) {
            EXPECT_TRUE(comandos->ConfereSerieEGTdoECF());
        } else {
            const Erro e = recusa();
            EXPECT_EQ(e.numero(), ErroDeConferencia);
            EXPECT_EQ(e.fonte(), fonte);
            EXPECT_EQ(e.descricao(), QStringLiteral("A impressora de cupom fiscal foi substituida, impressora "
                                                    "instalada:")
                                         + c.registrada.trimmed() + QStringLiteral(", impressora configurada:")
                                         + c.naImpressora.trimmed() + suporte);
        }
        EXPECT_EQ(sistema.ObVO().No_Serie, c.registrada) << "the settings follow the record";
        EXPECT_EQ(sistema.ObVO().Cd_ModeloECF, c.modelo);
    }
}

// A record whose plain serial is not its enciphered one is refused even
// with the registered printer attached.
TEST_F(ConferenciaDoECF, SerieInconsistenteNoRegistro)
{
    serieRegistrada(QStringLiteral("BE0000SIM000009"), QStringLiteral("BE0000SIM000001"));
    const Erro e = recusa();
    EXPECT_EQ(e.numero(), ErroDeConferencia);
    EXPECT_EQ(e.fonte(), fonte);
    EXPECT_EQ(e.descricao(), QStringLiteral("O número de Série do ECF está inconsistente, criptografado:"
                                            "BE0000SIM000001, descriptografado:BE0000SIM000009")
                                 + suporte);
}

// The grand totals: equal passes; a difference passes only with the
// company's option on and the printer's total equal to the highest one on
// its coupons, and nothing is written then.
TEST_F(ConferenciaDoECF, GrandeTotal)
{
    struct Caso {
        const char* nome;
        bool opcao;
        std::optional<int> gtDosCupons;
        bool aceita;
    };
    const Caso casos[] = {
        {"opcao desligada", false, 1000, false},
        {"cupons com o GT da impressora", true, 1000, true},
        {"cupons com outro GT", true, 950, false},
        {"nenhum cupom", true, std::nullopt, false},
    };
    gtDaImpressora(100000);
    ASSERT_EQ(driver->Vl_GTotal(), Currency::deInteiro(1000));
    gtDoRegistro(900);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        if (c.gtDosCupons) {
            cupomDoDia(1, QDate(2026, 12, 17), Currency::deInteiro(*c.gtDosCupons - 10));
            cupomDoDia(2, QDate(2026, 12, 17), Currency::deInteiro(*c.gtDosCupons));
        }
        sistema.ObBOEmpresaUsuaria().ObVO().Ic_ConfirmarDiferencaGtEcfEmCupons = c.opcao;
        if (c.aceita) {
            EXPECT_TRUE(comandos->ConfereSerieEGTdoECF());
        } else {
            const Erro e = recusa();
            EXPECT_EQ(e.numero(), ErroDeConferencia);
            EXPECT_EQ(e.descricao(), recusaDoGT("1.000,00", "900,00"));
        }
        EXPECT_EQ(gtGravado(), Currency::deInteiro(900));
    }
    gtDoRegistro(1000);
    sistema.ObBOEmpresaUsuaria().ObVO().Ic_ConfirmarDiferencaGtEcfEmCupons = false;
    EXPECT_TRUE(comandos->ConfereSerieEGTdoECF()) << "equal totals";
}

// The settings take the record's printer number, serial and model, and the
// settings file its number, before the check refuses.
TEST_F(ConferenciaDoECF, AjustesGravadosAntesDaRecusa)
{
    modeloDaImpressora(ModeloECFBematechMP3000FITH);
    gtDaImpressora(5000);
    sistema.ObVO().No_Ecf = 7;
    sistema.Salvar();
    EXPECT_EQ(recusa().descricao(), recusaDoGT("50,00", "0,00"));
    EXPECT_EQ(sistema.ObVO().No_Ecf, 1);
    EXPECT_EQ(sistema.ObVO().No_Serie, QStringLiteral("BE0000SIM000001"));
    EXPECT_EQ(sistema.ObVO().Cd_ModeloECF, ModeloECFBematechMP3000FITH);
    BOSistema lido;
    apontar(lido);
    EXPECT_EQ(lido.Consultar().No_Ecf, 1);
}

// A printer whose checkout number has no record: the database's refusal
// reaches the caller, the connection the check opened is closed and the
// settings stay as they were.
TEST_F(ConferenciaDoECF, ImpressoraSemRegistro)
{
    ecf.alterar([](EstadoECF& e) { e.caixa = 3; });
    sistema.ObVO().No_Ecf = 2;
    sistema.FecharConexao(QStringLiteral("Tela"));
    const Erro e = recusa();
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> CupomFiscal.ConfereSerieEGTdoECF"))) << e.fonte().toStdString();
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    EXPECT_EQ(sistema.ObVO().No_Ecf, 2);
}

// A printer that does not answer fails the check with the driver's error.
TEST_F(ConferenciaDoECF, ImpressoraDesligada)
{
    ecf.definirLigada(false);
    const Erro e = recusa();
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x800405EE));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> CupomFiscal.ConfereSerieEGTdoECF"))) << e.fonte().toStdString();
}

}  // namespace
