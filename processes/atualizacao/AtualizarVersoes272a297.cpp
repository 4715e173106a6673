/*
 * Runs the database upgrade steps 272 to 297, which touch the coupons, printers, summary map,
 * expenses and users. Each method builds a QuadroDoPasso named after itself and gives rodar a
 * lambda with the step's work. Step 272 drives its own loop with a progress window, while the
 * others hand a list of operations to a helper. Their order matters: 275 adds a company setting
 * that 286 copies to the printers and then removes.
 */
#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Andamento.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Data.h"
#include "PontoDeParada.h"
#include "Relogio.h"
#include "Tabela.h"
#include "VOEmpresaUsuaria.h"

using namespace tipos;

namespace {

// Both date loops, in steps 272 and 295, start here, so rows dated earlier are left as they are.
const QDate InicioDosMovimentos(2005, 1, 1);

QDate hoje()
{
    return Relogio::atual().agora().date();
}

// The summary map's reduction counter of one company's days from `de` to
// `ate`, taken from the greatest counter of its printer's coupons of the day.
QString recontagem(QuadroDoPasso& p, int32_t empresa, const QDate& de, const QDate& ate)
{
    // The same FROM and WHERE serve the MAX and the EXISTS, so the coupons counted are the very
    // ones that decide whether a day is updated.
    const QString doDia = QStringLiteral("FROM   CupomFiscal\r"
                                         "WHERE  CupomFiscal.Cd_PessoaUsuaria = MapaResumoECF.Cd_PessoaUsuaria\r"
                                         "  AND  CupomFiscal.No_Impressora = MapaResumoECF.No_Impressora\r"
                                         "  AND  CupomFiscal.Dt_Emissao = MapaResumoECF.Dt_Movimento");
    // The EXISTS leaves out days without coupons: MAX over no rows gives NULL, which would
    // overwrite their stored counter. The first arg fills both %1 places, the next one %2, and the
    // dates go in together as %3 and %4.
    return QStringLiteral("UPDATE MapaResumoECF\rSET    Qt_ContReducoes = (SELECT MAX(CupomFiscal.Qt_ContReducoes)\r%1)\r"
                          "WHERE  Cd_PessoaUsuaria = %2\r  AND  Dt_Movimento BETWEEN %3 AND %4\r"
                          "  AND  EXISTS (SELECT 1\r%1)\r")
        .arg(doDia)
        .arg(empresa)
        .arg(p.data(Data::civil(de)), p.data(Data::civil(ate)));
}

Tabela tributosDespesa()
{
    // An expense taxed at two rates under the same operation code has two rows, as the rate is
    // part of the key. The foreign keys are not declared here; step 286 adds them once the table
    // exists.
    Tabela t(QStringLiteral("TributosDespesa"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .coluna("Cd_Cfop", Long, NaoNulo)
        .coluna("No_SitTributaria", VarChar(3), NaoNulo)
        .coluna("Tx_Icms", Money, NaoNulo)
        .coluna("Vl_Icms", Money, NaoNulo)
        .coluna("Vl_TotalItem", Money, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Despesa", "Cd_Cfop", "No_SitTributaria", "Tx_Icms"})
        .indice("XIF212TributosDespesa", {"Cd_PessoaUsuaria", "No_Despesa"})
        .indice("XIF213TributosDespesa", {"Cd_Cfop"});
    return t;
}

OperacaoDoPasso tipoDaColuna(const char* tabela, const char* nome, TipoColuna tipo)
{
    // The lambda runs later and copies only the two pointers, so the names passed must outlive it,
    // as string literals do.
    return [=](QuadroDoPasso& p) { p.alterador().alterarTipo(QLatin1String(tabela), QLatin1String(nome), tipo); };
}

}  // namespace

// The summary map's reduction counters recounted from the coupons, in
// windows of 31 days from 2005 to today, with the progress window; a
// window whose rows break a key changes none of them.
void BPAtualizarBancoDeDados::AtualizarVersao272()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao272").rodar([this](QuadroDoPasso& p) {
        const int32_t empresa = m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        std::unique_ptr<Andamento> janela = Andamento::criar();
        janela->setCaption(QStringLiteral("Atualização do banco de dados"));
        janela->Show();
        QDate dia = InicioDosMovimentos;
        janela->setProgressoMax(float(dia.daysTo(hoje())));
        // The step is 30 days and BETWEEN includes both ends, so neighbouring windows share a day:
        // 1 to 31 January 2005, then 31 January to 2 March. Recounting the shared day gives the
        // same result.
        for (; dia <= hoje(); dia = dia.addDays(30)) {
            janela->setAcao(QStringLiteral("Atualizando mapa resumo dia ") + dia.toString(QStringLiteral("dd/MM/yyyy")));
            // The position is the total less the days still to go. With today at 2 March 2005 the
            // maximum is 60 and the three windows stand at 0, 30 and 60.
            const float posicao = janela->ProgressoMax() - float(dia.daysTo(hoje()));
            janela->setProgressoValue(posicao);
            janela->setPercentual(Andamento::textoPercentual(posicao, janela->ProgressoMax()));
            janela->Refresh();
            Relogio::atual().cederInterface();
            p.abrir();
            p.tentar([&] { p.executar(recontagem(p, empresa, dia, dia.addDays(30))); },
                     [](const Erro& e) { return e.numero() == ErroNumero::ViolacaoIntegridade; });
            p.fechar();
            // The window is closed by now. Running the step again from 2005 is harmless to the
            // counters, which depend on the coupons and not on their previous value.
            PontoDeParada::aqui("AtualizarVersao272.entreDuasJanelas");
        }
        janela.reset();
        p.fechar();
    });
}

// Two settings of the company: the linked voucher of credit sales and
// choosing many dispensings at their write-off.
void BPAtualizarBancoDeDados::AtualizarVersao275()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao275").rodar([](QuadroDoPasso& p) {
        // Both columns are added within one operation of the list.
        cadaUmFechado(p, {[](QuadroDoPasso& q) {
                          for (const char* nome :
                               {"Ic_EmitirComprovanteVinculadoVendasACredito", "Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa"})
                              coluna("EmpresaUsuaria", nome, Bit)(q);
                      }});
    });
}

// The printer's serial number widened, every printer keeping its own.
void BPAtualizarBancoDeDados::AtualizarVersao277()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao277").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, {tipoDaColuna("ECF", "No_Serie", VarChar(100))});
    });
}

// The printer's serial number enciphered.
void BPAtualizarBancoDeDados::AtualizarVersao278()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao278").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, {coluna("ECF", "No_SerieCriptografada", VarChar(32))});
    });
}

// The coupons by reduction counter; the linked-voucher setting moved from
// each company to its printers; the expenses' tax lines; the day's
// surcharges on the summary map.
void BPAtualizarBancoDeDados::AtualizarVersao286()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao286").rodar([](QuadroDoPasso& p) {
        // The order carries the data: the printers' column must exist before the UPDATE fills it,
        // and the UPDATE must run before the company's column goes, or the setting would be lost.
        // A printer without a matching company gets NULL. The tax table likewise comes before its
        // two foreign keys.
        emSequencia(
            p, {
                   indice("CupomFiscal", "CupomFiscal_09", {"Cd_PessoaUsuaria", "No_Impressora", "Qt_ContReducoes"}),
                   coluna("ECF", "Ic_EmitirComprovanteVinculadoVendasACredito", Bit),
                   comando(QStringLiteral("UPDATE ECF\rSET    Ic_EmitirComprovanteVinculadoVendasACredito = "
                                          "(SELECT EmpresaUsuaria.Ic_EmitirComprovanteVinculadoVendasACredito\r"
                                          "        FROM   EmpresaUsuaria\r"
                                          "        WHERE  EmpresaUsuaria.Cd_PessoaUsuaria = ECF.Cd_PessoaUsuaria)\r")),
                   [](QuadroDoPasso& q) {
                       // At this point the setting is held by both tables.
                       PontoDeParada::aqui("AtualizarVersao286.antesDeRemoverDaEmpresa");
                       q.alterador().removerColuna(QStringLiteral("EmpresaUsuaria"),
                                                   QStringLiteral("Ic_EmitirComprovanteVinculadoVendasACredito"));
                   },
                   criarTabela(tributosDespesa()),
                   estrangeira("TributosDespesa", "R_291", {"Cd_Cfop"}, "CFOP"),
                   estrangeira("TributosDespesa", "R_290", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa"),
                   coluna("MapaResumoECF", "Vl_Acrescimos", Money),
               });
    });
}

// The coupon's movement date: its issue date from 2005 on, in windows of
// 32 days.
void BPAtualizarBancoDeDados::AtualizarVersao295()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao295").rodar([](QuadroDoPasso& p) {
        QList<OperacaoDoPasso> operacoes{
            coluna("CupomFiscal", "Dt_Movimento", DateTime),
            indice("CupomFiscal", "CupomFiscal_10", {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"}),
        };
        // The operations run after the loop has ended, so each keeps its own copy of dia. Windows
        // overlap by two days, as in 1 January to 1 February and then 31 January to 3 March, and
        // the second pass writes the same date again.
        for (QDate dia = InicioDosMovimentos; dia <= hoje(); dia = dia.addDays(30))
            operacoes << [dia](QuadroDoPasso& q) {
                q.executar(QStringLiteral("UPDATE CupomFiscal\rSET    Dt_Movimento = Dt_Emissao\r"
                                          "WHERE  Dt_Emissao BETWEEN %1 AND %2\r")
                               .arg(q.data(Data::civil(dia)), q.data(Data::civil(dia.addDays(31)))));
            };
        cadaUmFechado(p, operacoes);
    });
}

// One user per company, name and password.
void BPAtualizarBancoDeDados::AtualizarVersao297()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao297").rodar([](QuadroDoPasso& p) {
        // The old index goes first because the new one takes its name. A unique index cannot be
        // built if two stored users already share all three values.
        cadaUmFechado(p, {[](QuadroDoPasso& q) { q.alterador().removerIndice(QStringLiteral("Usuario_02")); },
                          [](QuadroDoPasso& q) {
                              q.alterador().criarIndice(QStringLiteral("Usuario"),
                                                        {QStringLiteral("Usuario_02"),
                                                         {"Cd_PessoaUsuaria", "Nm_Usuario", "Ds_CriptoSenha"},
                                                         true});
                          }});
    });
}
