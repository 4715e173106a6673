/*
 * Runs both ends of a fiscal printer's day. Opening stores the last reduction Z, deletes the
 * coupons left unfinished on the last movement day and writes the movement file; closing prints
 * the reduction and the fuel-volume report, then stores and exports the reduction by the same path
 * that recovers one the database lacks. The reduction's movement date travels between the steps,
 * and a zero date means the printer gave none. The system object has to be set before any member
 * that reaches it through sistema(). Database work sits in connection brackets, each opened and
 * closed under one label.
 */
#include "BPAbrirDia.h"

#include "Andamento.h"
#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloTexto.h"
#include "BOReducaoZ.h"
#include "BOSistema.h"
#include "BPExportarMovimentoECF.h"
#include "Caminhos.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErrosOlvesk.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "ModuloOlvesk.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "VOCupomFiscal.h"
#include "VOReducaoZ.h"
#include "VOSistema.h"

#include <optional>

namespace {

// The wait follows every undated reading, the last one included, so an opening that finds no
// reduction spends about 3 x 1000 ms sleeping before it gives up.
constexpr int LeiturasDaReducao = 3;
constexpr int EsperaEntreLeiturasMs = 1000;
constexpr int32_t ErroArquivoDoMovimento = ErroNumero::hr(0x80042D72);
constexpr int LarguraDaSerie = 14;

QString rotulo(const char* membro)
{
    return QStringLiteral("BPAbrirDia.") + QLatin1String(membro);
}

// A field's money; none for a Null, which no comparison holds.
std::optional<Currency> dinheiro(const db::Recordset& rs, const QString& campo)
{
    const Variant v = rs.valor(campo);
    // Null and Empty both become "no amount" instead of zero, so a missing value can't equal
    // another missing value and mark a coupon for deletion.
    if (v.ehNull() || v.ehEmpty())
        return std::nullopt;
    return v.paraCurrency();
}

// The coupon is what the printer left unfinished at the day's end: it
// carries the day's final grand total, and its total is the day's
// cancellations less its own.
bool ehNaoConcluido(const db::Recordset& cupom, const db::Recordset& mestre, const db::Recordset& analitico)
{
    const auto gt = dinheiro(cupom, QStringLiteral("Vl_GTotal"));
    const auto gtFinal = dinheiro(mestre, QStringLiteral("Vl_GTotalFinal"));
    if (!gt || !gtFinal || *gt != *gtFinal)
        return false;
    // With a day's cancellations of 50.00 and a coupon that cancelled 20.00 itself, only a coupon
    // total of 30.00 matches. A total of 50.00 does not, and the coupon stays.
    const auto total = dinheiro(cupom, QStringLiteral("Vl_Total"));
    const auto doDia = dinheiro(analitico, QStringLiteral("Vl_Cancelamentos"));
    const auto proprios = dinheiro(cupom, QStringLiteral("Vl_Cancelamentos"));
    // A missing amount answers false, which keeps the coupon: deletion needs all five values
    // present and both equalities true.
    return total && doDia && proprios && *total == *doDia - *proprios;
}

// These two errors end the removal without a word to the caller. The coupons not yet visited stay,
// and those already deleted remain deleted, since each went in a transaction of its own.
bool encerraRemocaoEmSilencio(const Erro& e)
{
    return e.numero() == ErroNumero::RegistroNaoEncontrado || e.numero() == ErroNumero::TipoIncompativel;
}

// The record object of the settings' printer of the user company, unread.
void apontarImpressoraDaEstacao(BOECF& ecf, BOSistema& ObBOSistema)
{
    // Only the key is filled here; both callers open a connection and call Consultar afterwards to
    // get the rest of the record.
    ecf.setObBOSistema(&ObBOSistema);
    ecf.ObVO().Cd_PessoaUsuaria = ObBOSistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    ecf.ObVO().No_Impressora = ObBOSistema.ObVO().No_Ecf;
}

// The printer's last movement day: its type-60 rows and its coupons not
// deleted, the coupon record's company set to the user company.
struct UltimoDia {
    db::Recordset analitico;
    db::Recordset mestre;
    db::Recordset cupons;
};

// Works in two connection brackets: the first reads the printer's record and its type-60 rows, the
// second the coupons. The three recordsets are walked by the caller after both are closed.
UltimoDia lerUltimoDia(BOSistema& ObBOSistema, BOCupomFiscal& ObBOCupomFiscal)
{
    BOECF ecf;
    apontarImpressoraDaEstacao(ecf, ObBOSistema);
    UltimoDia ultimo;
    ConexaoAberta conexao(ObBOSistema.ObVO(), rotulo("ExcluirCuponsNaoConcluidos"));
    ecf.Consultar(false);
    // Taken after Consultar, and used for all three queries, so that coupons are compared with the
    // totals of their own day.
    const QDateTime dia = ecf.DataUltimoMovimento();
    ultimo.analitico = ecf.Rs_Registro60Analitico(dia);
    ultimo.mestre = ecf.Rs_Registro60Mestre(dia);
    conexao.fechar();
    // Has to come before the coupon query, which receives only the day and the printer as
    // arguments. The change stays in the caller's object.
    ObBOCupomFiscal.ObVO().Cd_PessoaUsuaria = ecf.ObVO().Cd_PessoaUsuaria;
    ConexaoAberta segunda(ObBOSistema.ObVO(), rotulo("ExcluirCuponsNaoConcluidos"));
    ultimo.cupons = ObBOCupomFiscal.Rs_CuponsNaoConcluidos(dia, ecf.ObVO().No_Impressora);
    segunda.fechar();
    return ultimo;
}

}  // namespace

// Turns a forgotten setObBOSistema into an ordinary Erro, which the members' wrappers can handle
// like any other failure, in place of a null dereference.
BOSistema& BPAbrirDia::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

QString BPAbrirDia::nomeDoArquivo(const QString& Cd_IdentificacaoECF, const QString& No_Serie,
                                  const QDateTime& Dt_Movimento)
{
    QString serie = No_Serie;
    // A serial of 20 characters loses its first 6, one of exactly 14 passes unchanged, and one of
    // 9 gains 5 blanks, so the serial's part of the name has a fixed width.
    if (serie.size() >= LarguraDaSerie)
        serie = serie.right(LarguraDaSerie);
    else
        serie = BOModulo::FixaTamanhoVariavel(serie, LarguraDaSerie, QStringLiteral(" "), 0);
    return Cd_IdentificacaoECF + serie + FormatoBR::data(Dt_Movimento, QStringLiteral("ddmmyyyy"))
           + QStringLiteral(".txt");
}

QDateTime BPAbrirDia::GravarDadosDaUltimaReducaoZ(ImpressoraFiscal& ObBOImpressora,
                                                  Tp_EdicaoEnum& No_TipoEdicaoReducaoZ)
{
    return protegerMembroBP(m_sistema, "BPAbrirDia", "GravarDadosDaUltimaReducaoZ", [&] {
        BOSistema& s = sistema();
        BOReducaoZ reducao;
        reducao.setObBOSistema(&s);
        reducao.setObVO(ObBOImpressora.DadosultimaReducaoZ(s));
        const QDateTime Dt_Movimento = reducao.ObVO().Dt_Movimento;
        s.AbrirConexao(rotulo("GravarDadosDaUltimaReducaoZ"));
        // An undated reduction is not saved and No_TipoEdicaoReducaoZ keeps what the caller put
        // there. The zero date is still returned, which is how AbrirDia knows to read again.
        if (!Data::ehZero(Dt_Movimento))
            No_TipoEdicaoReducaoZ = reducao.Salvar();
        s.FecharConexao(rotulo("GravarDadosDaUltimaReducaoZ"));
        return Dt_Movimento;
    });
}

bool BPAbrirDia::ExportarMovimentoECF(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                                      const QDateTime& Dt_Final)
{
    return protegerMembroBP(m_sistema, "BPAbrirDia", "ExportarMovimentoECF", [&] {
        BOSistema& s = sistema();
        VOSistema& config = s.ObVO();
        // Must precede apontarImpressoraDaEstacao, which copies this number into the printer's
        // record.
        if (config.No_Ecf == 0)
            config.No_Ecf = 1;
        BOECF ecf;
        apontarImpressoraDaEstacao(ecf, s);
        s.AbrirConexao(rotulo("ExportarMovimentoECF"));
        ecf.Consultar(false);
        s.FecharConexao(rotulo("ExportarMovimentoECF"));

        BPExportarMovimentoECF exportacao;
        exportacao.setObBOSistema(&s);
        exportacao.setDs_Caminho(Ds_CaminhoENomeArquivo);
        exportacao.setIc_AssinarDigitalmente(true);
        // A false answer becomes an exception, so the only value this member returns is true and
        // gravarMovimento can ignore it.
        if (!exportacao.ExportarMovimentoECF(Dt_Inicial, Dt_Final, false, ecf))
            throw Erro(ErroArquivoDoMovimento,
                       QStringLiteral("Erro na geração do arquivo com movimento da redução Z, atenção esse "
                                      "arquivo e exigido pelo fisco, informe o problema imediatamente ao "
                                      "suporte técnico."));
        return true;
    });
}

void BPAbrirDia::gravarMovimento(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora, const QDateTime& Dt_Movimento)
{
    BOSistema& s = sistema();
    // Held in a local, so that whatever Desencriptar does to its argument stays out of the
    // caller's record. That record must already be read: nothing here loads the serial number.
    QString cifrada = ObBOECF.ObVO().No_SerieCriptografadaBLOWFISH;
    const QString nome = nomeDoArquivo(ObBOImpressora.Cd_IdentificacaoECF(), s.Desencriptar(cifrada), Dt_Movimento);
    const QString caminho =
        Caminhos::juntar(s.ObVO().Ds_PathArquivos, QStringLiteral("\\Fiscal\\ECF\\Dados ReducaoZ\\") + nome);
    // Both ends of the period are the same day, so the file covers that single movement day.
    ExportarMovimentoECF(caminho, Dt_Movimento, Dt_Movimento);
}

// The removed coupon is read and deleted through an object of its own: the
// caller's holds the sale being opened, whose customer, plate and
// condition the cashier already chose.
void BPAbrirDia::excluirCupom(BOSistema& ObBOSistema, const db::Recordset& cupom)
{
    BOCupomFiscal removido;
    removido.setObBOSistema(&ObBOSistema);
    VOCupomFiscal& vo = removido.ObVO();
    vo.Cd_PessoaUsuaria = ObBOSistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // Printer, number and issue date come from the row, the company from the settings; together
    // they are filled in before Consultar loads the coupon to delete.
    vo.No_Impressora = cupom.valor(QStringLiteral("No_Impressora")).paraByte();
    vo.No_CupomFiscal = cupom.valor(QStringLiteral("No_CupomFiscal")).paraLong();
    vo.setDt_Emissao(cupom.valor(QStringLiteral("Dt_Emissao")).paraData());
    ConexaoAberta conexao(ObBOSistema.ObVO(), rotulo("ExcluirCuponsNaoConcluidos"));
    // Opened inside the connection and so destroyed before it. If reading or deleting throws,
    // gravar is not reached and both objects unwind in that order.
    TransacaoAberta transacao(ObBOSistema.ObVO(), rotulo("ExcluirCuponsNaoConcluidos"));
    removido.Consultar(false);
    removido.Excluir();
    transacao.gravar();
    conexao.fechar();
}

void BPAbrirDia::ExcluirCuponsNaoConcluidos(BOSistema& ObBOSistema, BOCupomFiscal& ObBOCupomFiscal)
{
    // Lives outside the try so that the handler and the last line can both hide the window. It is
    // still null when reading the day fails, hence the test in the handler.
    std::unique_ptr<Andamento> andamento;
    try {
        UltimoDia dia = lerUltimoDia(ObBOSistema, ObBOCupomFiscal);
        andamento = Andamento::criar();
        andamento->setCaption(QStringLiteral("Excluindo cupons fiscais nao concluidos"));
        andamento->Show();
        // With no coupons the loop body does not run, so the percentage is not computed over a
        // total of zero.
        const long linhas = dia.cupons.RecordCount();
        andamento->setProgressoMax(float(linhas));
        // BOF and Eof true together mean an empty recordset. Without analytic rows there are no
        // day's cancellations to compare with, so the loop only advances the progress bar.
        const bool comAnaliticos = !(dia.analitico.BOF() && dia.analitico.Eof());
        long contador = 0;
        for (; !dia.cupons.Eof(); dia.cupons.MoveNext()) {
            ++contador;
            andamento->setProgressoValue(float(contador));
            andamento->setPercentual(Andamento::textoPercentual(double(contador), double(linhas)));
            andamento->Refresh();
            if (comAnaliticos && ehNaoConcluido(dia.cupons, dia.mestre, dia.analitico))
                excluirCupom(ObBOSistema, dia.cupons);
        }
    } catch (...) {
        // Converts whatever is in flight into an Erro, so the number can be tested and the source
        // extended before it is raised again.
        Erro e = Erro::atual();
        if (andamento)
            andamento->Hide();
        if (encerraRemocaoEmSilencio(e))
            return;
        e.acrescentarFonte(QStringLiteral(" -> BPAbrirDia.ExcluirCuponsNaoConcluidos, "));
        throw e;
    }
    andamento->Hide();
}

void BPAbrirDia::AbrirDia(BOSistema& ObBOSistema, BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora,
                          BOCupomFiscal& ObBOCupomFiscal, Tp_EdicaoEnum& No_TipoEdicaoReducaoZ)
{
    relancarComFonte("BPAbrirDia", "AbrirDia", [&] {
        QDateTime Dt_Movimento;
        for (int leitura = 0; leitura < LeiturasDaReducao; ++leitura) {
            Dt_Movimento = GravarDadosDaUltimaReducaoZ(ObBOImpressora, No_TipoEdicaoReducaoZ);
            if (!Data::ehZero(Dt_Movimento))
                break;
            Relogio::atual().dormir(EsperaEntreLeiturasMs);
        }
        if (Data::ehZero(Dt_Movimento))
            return;
        // An error raised by the removal stops the opening before the movement file is written;
        // the two silent ones let it go on.
        ExcluirCuponsNaoConcluidos(ObBOSistema, ObBOCupomFiscal);
        gravarMovimento(ObBOECF, ObBOImpressora, Dt_Movimento);
    });
}

void BPAbrirDia::registrarReducaoZ(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora, QDateTime& Dt_Reducao)
{
    // The file's reductions are those with the day's type-60 rows, which
    // the driver otherwise stores only at the next opening.
    ObBOImpressora.GeraRegistro60Mestre();
    ObBOImpressora.GeraRegistro60Analitico();
    // The kind of edit matters only to AbrirDia's caller; here it fills the parameter and is
    // dropped.
    Tp_EdicaoEnum tipo = Tp_EdicaoOmitido;
    // Assigned before the file is written, so a failed export still leaves the stored date with
    // the caller.
    Dt_Reducao = GravarDadosDaUltimaReducaoZ(ObBOImpressora, tipo);
    gravarMovimento(ObBOECF, ObBOImpressora, Dt_Reducao);
}

bool BPAbrirDia::ultimaReducaoSemRegistro(ImpressoraFiscal& ObBOImpressora)
{
    BOSistema& s = sistema();
    BOReducaoZ reducao;
    reducao.setObBOSistema(&s);
    reducao.setObVO(ObBOImpressora.DadosultimaReducaoZ(s));
    // No date means nothing to register, so the answer is the same as for a reduction already
    // stored.
    if (Data::ehZero(reducao.ObVO().Dt_Movimento))
        return false;
    ConexaoAberta conexao(s.ObVO(), rotulo("RecuperarReducaoZ"));
    const bool existe = reducao.Existe();
    conexao.fechar();
    return !existe;
}

QDateTime BPAbrirDia::RecuperarReducaoZ(BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora)
{
    return relancarComFonte("BPAbrirDia", "RecuperarReducaoZ", [&] {
        QDateTime Dt_Reducao = Data::zero();
        // The printer is read twice when a row is missing: here for the check, and again inside
        // registrarReducaoZ for the data that is saved.
        if (ultimaReducaoSemRegistro(ObBOImpressora))
            registrarReducaoZ(ObBOECF, ObBOImpressora, Dt_Reducao);
        return Dt_Reducao;
    });
}

// Keeps one step's failure from stopping the next: the exception ends here, in the log and in the
// message. FecharDia ignores the answer and goes on.
bool BPAbrirDia::passoDoFechamento(int numero, QString& Ds_MensagemErro, const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        ModuloOlvesk::GravaLogEMostraErro(e.numero(), e.descricao(),
                                          e.fonte() + QStringLiteral(" -> BPAbrirDia.FecharDia - Passo:")
                                              + QString::number(numero),
                                          QStringLiteral("FecharDia"), false, QStringLiteral("Varnelo.log"), false);
        // The break goes only between entries: failures in steps 2 and 4 give two lines, with no
        // blank line before or after.
        if (!Ds_MensagemErro.isEmpty())
            Ds_MensagemErro += QLatin1Char('\n');
        // The description goes in last, so a "%1" inside an error's own text is not taken for a
        // placeholder.
        Ds_MensagemErro += QStringLiteral("Passo:%1 - %2").arg(numero).arg(e.descricao());
        return false;
    }
}

bool BPAbrirDia::reducaoPendente(const QDateTime& Dt_Movimento, const QDateTime& Dt_HoraImpressora)
{
    if (Data::ehZero(Dt_Movimento))
        return false;
    const QDate movimento = Dt_Movimento.date();
    const QDate hoje = Dt_HoraImpressora.date();
    // For a movement day of the 10th, the 11th at 02:00:59 is not pending, the 11th at 02:01:00
    // is, and so is the 12th at 00:00. A clock at or before the movement day answers false.
    return hoje > movimento.addDays(1) || (hoje == movimento.addDays(1) && Dt_HoraImpressora.time() >= QTime(2, 1));
}

QDateTime BPAbrirDia::FecharDia(BOSistema& ObBOSistema, BOECF& ObBOECF, ImpressoraFiscal& ObBOImpressora,
                                QString& Ds_MensagemErro)
{
    // Starts false so that a failure in step 1, which leaves the clock unknown, puts the report
    // after the reduction.
    bool relatorioAntes = false;
    QDateTime Dt_Movimento;
    QDateTime Dt_Reducao = Data::zero();
    passoDoFechamento(1, Ds_MensagemErro, [&] {
        Dt_Movimento = Data::semHora(ObBOImpressora.Dt_Movimento());
        // The printer's own clock decides, as it decides what it takes: a
        // report it would refuse would leave the day unreduced.
        const QDateTime relogio = ObBOImpressora.Dt_HoraImpressora();
        // A clock behind the movement day also sends the report to step 4, though no reduction is
        // pending then.
        relatorioAntes = relogio.date() >= Dt_Movimento.date() && !reducaoPendente(Dt_Movimento, relogio);
    });
    passoDoFechamento(2, Ds_MensagemErro, [&] {
        if (relatorioAntes)
            ObBOImpressora.ImprimirVolumeCombustivelVendido(Dt_Movimento, Dt_Movimento, ObBOSistema);
        ObBOImpressora.ImprimirReducaoZ();
    });
    // Dt_Reducao is captured by reference, so the date survives a failure later in this step and
    // is there for step 4 and for the return.
    passoDoFechamento(3, Ds_MensagemErro, [&] { registrarReducaoZ(ObBOECF, ObBOImpressora, Dt_Reducao); });
    passoDoFechamento(4, Ds_MensagemErro, [&] {
        // Runs only when step 2 did not try the report, and takes its day from the reduction just
        // stored instead of from the date read in step 1.
        if (!relatorioAntes)
            ObBOImpressora.ImprimirVolumeCombustivelVendido(Dt_Reducao, Dt_Reducao, ObBOSistema);
    });
    return Dt_Reducao;
}
