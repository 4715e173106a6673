#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "RLContaBanco.h"

namespace {

using teste::data;
using teste::dia;
using teste::diaHora;

// Account 100 of bank 1, branch 10, of company 1; types 1 DEPOSITO and 2
// CHEQUE. Entries, each an edge case:
// - reconciled: 1 of 500,00 realised on the 5th, planned in February; 2 of
//   800,00 and 3 of 500,00 the same day; 6 of account 101; 8 of a type that
//   does not exist;
// - not reconciled: 4 of -200,00 planned on the 6th, realised in April; 9
//   of 50,00 planned on the 10th; 5 planned on the 31st at 23:00;
// and 7, company 2's entry of the same account.
class RLContaBancoTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{1, "DEPOSITO"}, std::pair{2, "CHEQUE"}})
            inserir(QStringLiteral("TipoLanCCBancaria"), {{"Cd_TipoLanCCBancaria", QString::number(codigo)},
                                                          {"Nm_TipoLanCCBancaria", QStringLiteral("'%1'").arg(nome)}});
        // The accounts themselves are not read: entries written past them.
        semReferencias([&] {
            lancamento(1, 1, true, dia(5), dia(1, 2), "500", "1500");
            lancamento(1, 2, true, dia(5), dia(5), "800", "2300");
            lancamento(1, 3, true, dia(5), dia(5), "500", "2800");
            lancamento(1, 4, false, dia(20, 4), dia(6), "-200", "2600", 2);
            lancamento(1, 5, false, QStringLiteral("NULL"), diaHora(31, "23:00:00"), "10", "2610");
            lancamento(1, 6, true, dia(6), dia(6), "70", "70", 1, 101);
            lancamento(2, 7, true, dia(6), dia(6), "90", "90");
            lancamento(1, 8, true, dia(7), dia(7), "60", "2860", 9);
            lancamento(1, 9, false, QStringLiteral("NULL"), dia(10), "50", "2650");
        });
    }

    void lancamento(int empresa, int numero, bool conciliado, const QString& realizado, const QString& previsto,
                    const char* valor, const char* saldo, int tipo = 1, int conta = 100)
    {
        inserir(QStringLiteral("LanCcBancaria"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_LanCcBancaria", QString::number(numero)},
                 {"Cd_Banco", "1"}, {"Cd_Agencia", "10"}, {"Cd_Conta", QString::number(conta)},
                 {"Cd_TipoLanCCBancaria", QString::number(tipo)}, {"Ic_Conciliado", conciliado ? "1" : "0"},
                 {"Dt_LanRealizado", realizado}, {"Dt_LanPrevisto", previsto}, {"Vl_Lancamento", QLatin1String(valor)},
                 {"Vl_Saldo", QLatin1String(saldo)}, {"Id_Lancamento", QStringLiteral("'D%1'").arg(numero)},
                 {"Ds_Historico", QStringLiteral("'HISTORICO %1'").arg(numero)}});
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    RLContaBanco r;
};

using Membro = bool (RLContaBanco::*)(int32_t, QDateTime, QDateTime, int16_t, int16_t, int32_t);

// Each entry in one statement only, by its realised or its planned day;
// larger amounts first within a day, equal ones by number; the period's end
// cuts at its time of day; other accounts, companies and unknown types
// nowhere; both answer False.
TEST_F(RLContaBancoTest, Extratos)
{
    struct Caso {
        const char* nome;
        Membro membro;
        QDateTime fim;
        const char* titulo;
        QStringList corpo;
    };
    const Caso casos[] = {
        {"conciliado", &RLContaBanco::ExtratoConciliado, data(31),
         "EXTRATO BANCÁRIO ENTRE: 01/03/2009 E 31/03/2009 - CONCILIADO - BANCO:1 AGENCIA:10 CONTA:100",
         {"05/03/09 (qui)", "DEPOSITO", "D2", "2", "HISTORICO 2", "800,00", "2.300,00",
          "DEPOSITO", "D1", "1", "HISTORICO 1", "500,00", "1.500,00",
          "DEPOSITO", "D3", "3", "HISTORICO 3", "500,00", "2.800,00"}},
        {"não conciliado", &RLContaBanco::ExtratoNaoConciliado, data(31),
         "EXTRATO BANCÁRIO ENTRE: 01/03/2009 E 31/03/2009 - NÃO CONCILIADO - BANCO:1 AGENCIA:10 CONTA:100",
         {"06/03/09 (sex)", "CHEQUE", "D4", "4", "HISTORICO 4", "-200,00", "2.600,00",
          "10/03/09 (ter)", "DEPOSITO", "D9", "9", "HISTORICO 9", "50,00", "2.650,00"}},
        {"não conciliado até o fim do dia", &RLContaBanco::ExtratoNaoConciliado,
         Data::civil(QDate(2009, 3, 31), QTime(23, 59, 59)),
         "EXTRATO BANCÁRIO ENTRE: 01/03/2009 E 31/03/2009 - NÃO CONCILIADO - BANCO:1 AGENCIA:10 CONTA:100",
         {"06/03/09 (sex)", "CHEQUE", "D4", "4", "HISTORICO 4", "-200,00", "2.600,00",
          "10/03/09 (ter)", "DEPOSITO", "D9", "9", "HISTORICO 9", "50,00", "2.650,00",
          "31/03/09 (ter)", "DEPOSITO", "D5", "5", "HISTORICO 5", "10,00", "2.610,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE((r.*c.membro)(1, data(1), c.fim, 1, 10, 100));
        conferir(ultimo(), c.titulo, "SALDO", c.corpo);
    }
}

// The preview windows' captions, and each statement printed.
TEST_F(RLContaBancoTest, NoPdf)
{
    const std::tuple<Membro, const char*, QStringList> casos[] = {
        {&RLContaBanco::ExtratoConciliado, "Lançamentos bancários conciliados ",
         {"- CONCILIADO - BANCO:1", "LANÇAMEN.", "HISTÓRICO", "05/03/09 (qui)", "2.800,00"}},
        {&RLContaBanco::ExtratoNaoConciliado, "Lançamentos bancários não conciliados ",
         {"NÃO CONCILIADO", "NÚMERO", "CHEQUE", "-200,00"}},
    };
    for (const auto& [membro, legenda, textos] : casos) {
        (r.*membro)(1, data(1), data(31), 1, 10, 100);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(legenda));
        conferirPdf(ultimo(), textos);
    }
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLContaBancoTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("ALTER TABLE TipoLanCCBancaria RENAME COLUMN Nm_TipoLanCCBancaria TO Nm_Outro"));
    const Erro e = teste::erroDe([&] { r.ExtratoNaoConciliado(1, data(1), data(31), 1, 10, 100); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLContaBanco.ExtratoNaoConciliado, "))) << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
