/*
 * Runs the sale screen's fiscal commands on the printer: opening and closing the day, the month's
 * readings, the reduction Z and its summary map, cancelling the last coupon, memory downloads and
 * the card managers' pending replies. Most commands wrap their body in relatar or relatarCartao,
 * which turn a failure into a logged message and false; the day routines let it go up with their
 * label added. The printer's clock, movement date and counters lead, and the database is made to
 * follow them. The printer record in m_ecf is shared, so a command that needs it reads it first.
 */
#include "ComandosFiscais.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BPAbrirDia.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "CobrancaDesfeita.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "FormatoBR.h"
#include "FormularioDialogo.h"
#include "GravadorDeLogDeErros.h"
#include "ImpressoraFiscal.h"
#include "RecebimentoNaoLancado.h"
#include "Relogio.h"
#include "VOAtividadeEconomica.h"
#include "VOCupomFiscal.h"
#include "VOMapaResumoECF.h"
#include "VOReducaoZ.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"
#include "registroTEF.h"
#include "registroTecBan.h"

#include <QFile>

namespace {

const QString Tela = QStringLiteral("CupomFiscal");
// Shared by the three refusals of ConfereSerieEGTdoECF, which differ in their text alone.
constexpr int32_t ErroDeConferencia = ErroNumero::hr(0x800405F2);
constexpr int LarguraDaSerieImpressa = 15;
const QString FormatoGT = QStringLiteral("###,###,###,##0.00");
// Card operations that end with this number are dropped without log or message; relatarCartao and
// TEFCancelamentoVenda both test for it.
constexpr int32_t FormularioDescarregado = 364;
// The one failure GravarMapaResumo tries again; it is also the one that gets the routine's label
// added when it goes up.
constexpr int32_t ImpressoraNaoResponde = ErroNumero::hr(0x800405EE);
constexpr int TentativasDoMapaResumo = 10;
// The slots are numbered from 01 to 16 in the field names, so loops over them start at 1 and
// include this value.
constexpr int SlotsDaReducao = 16;
// With a pause of 100 ms between reads, 10000 ms leave room for about 100 reads of the
// cancellation total at most.
constexpr int EsperaDoCancelamentoMs = 10000;
constexpr int IntervaloDeLeituraMs = 100;
constexpr int PausaEntreViasMs = 1000;
// Kept as Windows paths. They go to ApagarArquivo as they stand, while the existence test in
// desfazerPendente first passes them through Caminhos::doWindows.
const QString RespostaTEF = QStringLiteral("C:\\tef_dial\\resp\\IntPos.001");
const QString RespostaTecBan = QStringLiteral("C:\\Tef_Disc\\resp\\IntPos.001");
const QString TituloDoEspelho = QStringLiteral("Espelho salvo");
const QString TextoDoArquivoMFD = QStringLiteral("'Arq. MFD' gravado com sucesso em ");
const QString TituloDoArquivoMFD = QStringLiteral("Download concluído");
const QString TextoDoEspelhoMFD = QStringLiteral("'Espelho MFD' gravado com sucesso em ");
const QString SuporteTecnico =
    QStringLiteral(" consequentemente nao e permitido nenhuma operacao. Solicite intervencao do suporte técnico.");

// For "AbrirDia" this gives "CupomFiscal.AbrirDia". The same text serves as an error's source and
// as the name a connection is opened and closed under, so both ends of a connection must pass the
// same member name.
QString rotulo(const char* membro)
{
    return Tela + QLatin1Char('.') + QLatin1String(membro);
}

[[noreturn]] void recusarConferencia(const QString& mensagem)
{
    // The throw is what stops the check: the comparisons that follow a refusal in
    // ConfereSerieEGTdoECF rely on this call not coming back.
    throw Erro(ErroDeConferencia, mensagem, rotulo("ConfereSerieEGTdoECF"));
}

// The models whose printer reports only the first 15 characters of a longer
// registered serial.
bool serieCortada(NmModeloECFEnum modelo)
{
    return modelo == ModeloECFBematechMp25Fi || modelo == ModeloECFBematechMP2000FITH;
}

// The models that keep no detail memory to download.
bool semMemoriaDeFita(NmModeloECFEnum modelo)
{
    switch (modelo) {
    case ModeloECFBematechMP20FI:
    case ModeloECFBematechMP20FI2:
    case ModeloECFBematechMp25Fi:
    case ModeloECFDarumaFS345:
    case ModeloItautecECFIF3EII:
        return true;
    // A model not listed counts as having the memory, so AbrirMes goes on to the downloads for it.
    // A new model without detail memory has to be added above.
    default:
        return false;
    }
}

// The wait dialog of a long printer command, shown while it lives.
std::unique_ptr<FormularioDialogo> mostrarEspera(const QString& mensagem)
{
    // The caller owns the dialog and hides it when its work ends. When an exception leaves the
    // caller early, the unique_ptr destroys the dialog on the way out, so the wait does not
    // outlive the command.
    std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    dialogo->setLblMensagem(mensagem);
    dialogo->Show();
    return dialogo;
}

// The summary map's figures from a reduction Z: the day, counters and final
// grand total as they are, the tax slots one for one, and the ICMS and ISS
// parts of exempt, non-incident, substituted, discounted, cancelled and
// added amounts summed; the services are the slots that are ISS.
void mapaDaReducao(const VOReducaoZ& reducao, VOMapaResumoECF& mapa)
{
    mapa.Default();
    mapa.Cd_PessoaUsuaria = reducao.Cd_PessoaUsuaria;
    mapa.Dt_Movimento = reducao.Dt_Movimento;
    mapa.No_Impressora = uint8_t(reducao.No_Impressora);
    mapa.Qt_ContReducoes = reducao.Qt_ContReducoes;
    mapa.Qt_ContOperacoes = reducao.Qt_ContOperacoes;
    // The map's last coupon is the printer's operation counter. primeiroCupomDoDia later adds one
    // to this field to find where the next day starts, so the two must keep counting the same
    // thing.
    mapa.No_CupomFiscalFinal = reducao.Qt_ContOperacoes;
    mapa.Dt_EmissaoReducaoZ = reducao.Dt_EmissaoReducaoZ;
    mapa.No_ContadorReinicioDeOperacao = reducao.No_ContadorReinicioDeOperacao;
    mapa.No_OrdemUsuario = reducao.No_OrdemUsuario;
    mapa.Vl_GTotalFinal = reducao.Vl_GTotalFinal;
    mapa.Vl_Isentas = reducao.Vl_IsentasICMS + reducao.Vl_IsentasISS;
    mapa.Vl_NaoIncidencia = reducao.Vl_NaoIncidenciaICMS + reducao.Vl_NaoIncidenciaISS;
    mapa.Vl_SubTrib = reducao.Vl_SubTribICMS + reducao.Vl_SubTribISS;
    mapa.Vl_Descontos = reducao.Vl_DescontosICMS + reducao.Vl_DescontosISS;
    mapa.Vl_Cancelamentos = reducao.Vl_CancelamentosICMS + reducao.Vl_CancelamentosISS;
    mapa.Vl_Acrescimos = reducao.Vl_AcrescimosICMS + reducao.Vl_AcrescimosISS;
    Currency servicos;
    // Names are built with two digits: slot 3 copies Al_T03, Vl_T03 and Tp_T03. The map and the
    // reduction must use the same names, since each value is read and written under one string.
    for (int i = 1; i <= SlotsDaReducao; ++i) {
        for (const char* campo : {"Al_T", "Vl_T", "Tp_T"}) {
            const QString nome = QLatin1String(campo) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            mapa.definir(nome, reducao.obter(nome));
        }
        const QString slot = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // An ISS slot is added here and again in the totalisers below. That does not count it
        // twice: Vl_Servicos is a breakdown of the slots and takes no part in the initial total.
        if (reducao.obter(QStringLiteral("Tp_T") + slot).paraLong() == No_TotalizadorECFIss)
            servicos += reducao.obter(QStringLiteral("Vl_T") + slot).paraCurrency();
    }
    mapa.Vl_Servicos = servicos;
    // The day's sales are what moved the grand total, so the initial total
    // is the final one less the totalisers, cancellations and discounts.
    Currency totalizadores = mapa.Vl_Isentas + mapa.Vl_NaoIncidencia + mapa.Vl_SubTrib;
    for (int i = 1; i <= SlotsDaReducao; ++i)
        totalizadores += reducao.obter(QStringLiteral("Vl_T%1").arg(i, 2, 10, QLatin1Char('0'))).paraCurrency();
    // With a final total of 10000.00, 100.00 exempt, 800.00 in the slots, 50.00 cancelled and
    // 50.00 discounted, the initial total is 10000.00 - 900.00 - 50.00 - 50.00 = 9000.00.
    mapa.Vl_GTotalInicial = mapa.Vl_GTotalFinal - totalizadores - mapa.Vl_Cancelamentos - mapa.Vl_Descontos;
}

// The day's first coupon follows the last one of the printer's previous
// map; the printer's first map starts at 1.
int32_t primeiroCupomDoDia(BOSistema& sistema, const VOMapaResumoECF& mapa)
{
    BOMapaResumoECF anterior;
    anterior.setObBOSistema(&sistema);
    VOMapaResumoECF& vo = anterior.ObVO();
    vo.Cd_PessoaUsuaria = mapa.Cd_PessoaUsuaria;
    vo.No_Impressora = mapa.No_Impressora;
    vo.Dt_Movimento = mapa.Dt_Movimento;
    try {
        anterior.ConsultarAnterior(false);
    } catch (...) {
        // Only a missing row means that the printer has no earlier map. Any other failure must go
        // up, or a database error would quietly restart the day's numbering at 1.
        if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        return 1;
    }
    // A previous map that ended at 1520 makes 1521 the first coupon of this one.
    return vo.No_CupomFiscalFinal + 1;
}

// The reply a card manager left pending (its Windows path) undone by its
// client, and the card's receipt the printer never took removed with it;
// true at once when there is none. A charge undone under a coupon already
// concluded is told.
template <class Registro, class Cliente>
bool desfazerPendente(Cliente& cliente, ImpressoraFiscal& impressora, const QString& resposta,
                      RecebimentoNaoLancado&& recebimento, CobrancaDesfeita&& cobranca)
{
    if (!QFile::exists(Caminhos::doWindows(resposta)))
        return true;
    // The record type goes with the client: registroTEF with m_tef, registroTecBan with m_tecBan.
    // Both offer the two accessors read below, so one template serves both managers.
    Registro registro;
    int32_t inativo = 0;
    // When the client does not complete the undo, the receipt is left alone and false tells the
    // caller that the pending reply is not settled.
    if (!cliente.NCN(&impressora, registro, &inativo))
        return false;
    // The warning is tried only when remover took no receipt away and the reply names a network.
    // avisar then checks for itself that the coupon is concluded, so its result is not needed
    // here.
    if (!recebimento.remover(registro.C001_Identificacao()) && !registro.C010_Rede().isEmpty())
        cobranca.avisar(registro.C001_Identificacao());
    return true;
}

// A sale's request taken back: its card's receipt goes as after an undo.
template <class Registro, class Cliente>
void retirarSolicitacao(Cliente& cliente, RecebimentoNaoLancado&& recebimento)
{
    Registro registro;
    // Nothing was taken back, so there is no record to read and the receipts stay as they are.
    if (!cliente.RetirarSolicitacao(registro))
        return;
    const QString operacao = registro.C000_Header();
    // A request with any other header is taken back too, but leads to no removal of a receipt.
    if (operacao == QLatin1String("CRT") || operacao == QLatin1String("CHQ"))
        recebimento.remover(registro.C001_Identificacao());
}

}  // namespace

// mDt_UltimaAberturaDia starts at the zero date, which equals no real printer day, so the first
// AbrirDia on this object goes through the whole opening.
ComandosFiscais::ComandosFiscais(BOSistema& ObBOSistema, BOAtividadeEconomica& ObBOAtividadeEconomica,
                                 ImpressoraFiscal& mObBOImpressora, BOCupomFiscal& mObBOCupomFiscal,
                                 GravadorDeLogDeErros& gravador)
    : m_sistema(ObBOSistema),
      m_atividade(ObBOAtividadeEconomica),
      m_impressora(mObBOImpressora),
      m_cupom(&mObBOCupomFiscal),
      m_gravador(gravador),
      mDt_UltimaAberturaDia(Data::zero())
{
    m_ecf.setObBOSistema(&m_sistema);
    m_tef.setObBOSistema(&m_sistema);
    m_tecBan.setObBOSistema(&m_sistema);
}

QDateTime ComandosFiscais::hoje() const
{
    // This is the station's day, used for today's fuel report. The routines that open and close
    // the day read the printer's clock instead, and the two can differ around midnight.
    return Data::semHora(Relogio::atual().agora());
}

void ComandosFiscais::reportar(const Erro& e, const char* membro, bool comCupom, bool fecharConexao)
{
    // The member's label is appended to the source the error already carries, so the log shows the
    // path. With the coupon it ends like "CupomFiscal.AbrirMes(Cupom:1520 ECF:3)".
    QString fonte = e.fonte() + QStringLiteral(", ") + rotulo(membro);
    if (comCupom) {
        const VOCupomFiscal& cupom = m_cupom->ObVO();
        fonte += QStringLiteral("(Cupom:") + QString::number(cupom.No_CupomFiscal) + QStringLiteral(" ECF:")
                 + QString::number(cupom.No_Impressora) + QLatin1Char(')');
    }
    m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QLatin1String(membro), true,
                                   m_gravador.NomeArquivoLog(), false, fecharConexao);
}

// Nothing thrown by the body gets past this method: the failure is logged, shown and turned into
// false. A command that must give back a value sets a captured variable, which keeps its starting
// value if the body fails before reaching it.
bool ComandosFiscais::relatar(const char* membro, const std::function<void()>& corpo, bool comCupom)
{
    try {
        corpo();
        return true;
    } catch (...) {
        // Erro::atual() reads the exception being handled, so it has to be called inside the catch
        // block, here and in the other handlers.
        reportar(Erro::atual(), membro, comCupom, true);
        return false;
    }
}

// Works as relatar does, except that a form unloaded during the operation counts as an end and not
// as a failure to tell: the caller just gets false. The coupon is part of the source in every
// report.
bool ComandosFiscais::relatarCartao(const char* membro, const std::function<void()>& corpo)
{
    try {
        corpo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() != FormularioDescarregado)
            reportar(e, membro, true, true);
        return false;
    }
}

int32_t ComandosFiscais::usuarioDaImpressora()
{
    return Variant(m_impressora.No_OrdemUsuario()).paraLong();
}

void ComandosFiscais::mostrarConcluido(const QString& texto, const QString& titulo, const QString& caminho)
{
    CaixaMensagem::atual().mostrar(texto + QStringLiteral("\r\n") + caminho, titulo, vbOKOnly, vbInformation);
}

void ComandosFiscais::lerRegistroDaImpressora(const char* membro)
{
    // The row is found by company and printer number, both set before the query. Callers count on
    // m_ecf holding this row afterwards: AbrirMes takes the model from it, and the shift report
    // the number of plies.
    VOECF& registro = m_ecf.ObVO();
    registro.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    registro.No_Impressora = m_No_CheckOut;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo(membro));
    m_ecf.Consultar(false);
    conexao.fechar();
}

// Three checks in a fixed order: the record's plain serial against its encrypted one, the
// installed serial against the printer's, and last the grand totals. The first that fails throws,
// so the body has no other result than true.
bool ComandosFiscais::ConfereSerieEGTdoECF()
{
    return protegerMembroBO(&m_sistema, "CupomFiscal", "ConfereSerieEGTdoECF", [&] {
        VOECF& registro = m_ecf.ObVO();
        registro.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        registro.No_Impressora = m_impressora.No_CheckOut();
        m_sistema.AbrirConexao(rotulo("ConfereSerieEGTdoECF"));
        m_ecf.Consultar(false);

        // The settings follow the record before anything is compared.
        VOSistema& ajustes = m_sistema.ObVO();
        // Decrypting works on a copy, so the record's encrypted field keeps its stored text
        // whatever happens to the argument.
        QString cifrada = registro.No_SerieCriptografadaBLOWFISH;
        const QString decifrada = m_sistema.Desencriptar(cifrada);
        ajustes.No_Ecf = registro.No_Impressora;
        ajustes.No_Serie = decifrada;
        ajustes.Cd_ModeloECF = registro.Cd_ModeloECF;
        // Saved before the comparisons, so the settings keep the record's number, serial and model
        // even when the printer is refused below.
        m_sistema.Salvar();
        m_sistema.FecharConexao(rotulo("ConfereSerieEGTdoECF"));

        if (registro.No_Serie != decifrada)
            recusarConferencia(QStringLiteral("O número de Série do ECF está inconsistente, criptografado:") + decifrada
                               + QStringLiteral(", descriptografado:") + registro.No_Serie + SuporteTecnico);

        const QString instalada = ajustes.No_Serie.trimmed();
        const QString configurada = m_impressora.No_SerieFabricacao().trimmed();
        // On the two cut models a registered serial of 20 characters is compared by its first 15;
        // left() returns a shorter one whole. All other models must match in full, apart from
        // spaces at the ends.
        const QString comparada =
            serieCortada(ajustes.Cd_ModeloECF) ? instalada.left(LarguraDaSerieImpressa) : instalada;
        if (comparada != configurada)
            recusarConferencia(QStringLiteral("A impressora de cupom fiscal foi substituida, impressora instalada:")
                               + instalada + QStringLiteral(", impressora configurada:") + configurada
                               + SuporteTecnico);

        const Currency gtDaImpressora = m_impressora.Vl_GTotal();
        const Currency gtDoRegistro = registro.Vl_GTotal();
        if (gtDaImpressora != gtDoRegistro) {
            const bool aceitaDosCupons =
                m_sistema.ObBOEmpresaUsuaria().ObVO().Ic_ConfirmarDiferencaGtEcfEmCupons;
            // The coupons are summed only when the totals differ and the company accepts that
            // proof. With 5000.00 on the printer, 4950.00 in the record and 5000.00 from the
            // coupons, the check passes with the setting on and refuses with it off.
            if (!aceitaDosCupons || gtDaImpressora != m_ecf.ObterGTotalDeCupons())
                recusarConferencia(QStringLiteral("O Valor do GT não confere, no ECF consta:")
                                   + FormatoBR::numero(gtDaImpressora, FormatoGT)
                                   + QStringLiteral(", no banco de dados consta:")
                                   + FormatoBR::numero(gtDoRegistro, FormatoGT)
                                   + QStringLiteral(". Clique em cancelar e solicite intervencao do suporte técnico."));
        }
        return true;
    });
}

// The printer's day and clock decide, never the station's: a printer a
// few minutes ahead already sells in the day the opening is for.
void ComandosFiscais::AbrirDia()
{
    relancarComFonte("CupomFiscal", "AbrirDia", [&] {
        BPAbrirDia processo;
        processo.setObBOSistema(&m_sistema);
        const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Abrindo Dia"));
        // Read once and used for both the day and the recorded opening, so a midnight that passes
        // during the printing cannot split the two.
        const QDateTime relogio = m_impressora.Dt_HoraImpressora();
        const QDateTime dia = Data::semHora(relogio);
        // A second call on the same printer day skips the opening and its reports and just records
        // the opening time again.
        if (dia != mDt_UltimaAberturaDia) {
            abrirDiaNaImpressoraENoBanco(processo);
            AbrirMes();
            imprimirRelatorioDeAbertura();
            // Set after the steps above, so an opening that threw on the way is done again by the
            // next call. AbrirMes reports its own failures and does not hold this back.
            mDt_UltimaAberturaDia = dia;
        }
        gravarAbertura(relogio);
        espera->Hide();
    });
}

bool ComandosFiscais::AbrirDiaAposReducaoZ()
{
    // Three outcomes: a printer without movement opens the day, a movement past its limit is
    // refused by a throw, and a running movement opens only if a reduction Z came after the
    // recorded opening.
    const bool abrir = relancarComFonte("CupomFiscal", "AbrirDia", [&] {
        const QDateTime movimento = m_impressora.Dt_Movimento();
        if (Data::ehZero(movimento))
            return true;
        recusarComReducaoPendente(movimento);
        return reduziuDepoisDaAbertura();
    });
    // Called outside the block above because AbrirDia adds the same label to its errors; inside
    // it, the source would carry that label twice.
    if (abrir)
        AbrirDia();
    return abrir;
}

void ComandosFiscais::recusarComReducaoPendente(const QDateTime& movimento)
{
    // The limit is decided by BPAbrirDia::reducaoPendente from the movement date and the printer's
    // clock. The message spells out 02:00, so a change to that rule must change the text as well.
    if (!BPAbrirDia::reducaoPendente(movimento, m_impressora.Dt_HoraImpressora()))
        return;
    throw Erro(ErroNumero::RegraDeNegocio,
               QStringLiteral("Redução Z pendente: o movimento de %1 só aceita documentos até as 02:00 do dia "
                              "seguinte. Feche o dia em \"Redução Z\" para abrir um novo cupom.")
                   .arg(FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy"))));
}

bool ComandosFiscais::reduziuDepoisDaAbertura()
{
    const QDateTime reducao = m_impressora.Dt_UltimaReducaoZ();
    // A printer that has no reduction Z yet cannot have reduced after an opening.
    if (Data::ehZero(reducao))
        return false;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    const QDateTime abertura = m_ecf.Dt_UltimaAberturaDia();
    conexao.fechar();
    // Without a recorded opening there is nothing to compare with. The printer's present time is
    // stored as the opening and no new day is opened; from then on a later reduction can be told
    // apart.
    if (Data::ehZero(abertura)) {
        gravarAbertura(m_impressora.Dt_HoraImpressora());
        return false;
    }
    // An opening at 08:00 and a reduction at 22:10 give true. Once the new opening is recorded at
    // 22:15, the same reduction gives false, so the day is not opened a second time for it.
    return reducao > abertura;
}

// On the printer's clock, the one its reduction is stamped with: a station
// clock minutes behind would find the same reduction later than the
// opening after it.
void ComandosFiscais::gravarAbertura(const QDateTime& relogioDaImpressora)
{
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    m_ecf.GravarAberturaDoDia(relogioDaImpressora);
    conexao.fechar();
}

void ComandosFiscais::abrirDiaNaImpressoraENoBanco(BPAbrirDia& processo)
{
    // The printer comes first: if it fails, the exception leaves before the connection is opened
    // and before the database has a day the printer did not open.
    m_impressora.AbrirDia();
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    Tp_EdicaoEnum No_TipoEdicaoReducaoZ = Tp_EdicaoOmitido;
    processo.AbrirDia(m_sistema, m_ecf, m_impressora, *m_cupom, No_TipoEdicaoReducaoZ);
    conexao.fechar();
}

void ComandosFiscais::imprimirRelatorioDeAbertura()
{
    // A business that sells no fuel gets a reading X. One that does gets the volume report of its
    // last movement instead, or no paper at all when the last reduction Z was automatic.
    if (!m_atividade.ObVO().Ic_VendeCombustiveis) {
        m_impressora.ImprimirLeituraX();
        return;
    }
    if (m_impressora.Ic_UltimaReducaoZAutomatica())
        return;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    // The method called reads the printer record through a connection of its own, so its opening
    // and closing are nested inside this one.
    ImprimirVolumeCombustivelVendidoDiaAnterior();
    conexao.fechar();
}

void ComandosFiscais::FecharDia()
{
    relancarComFonte("CupomFiscal", "FecharDia", [&] {
        // A zero date means that the printer has no open movement, the case to settle before the
        // cashier is asked anything.
        const QDateTime movimento = Data::semHora(m_impressora.Dt_Movimento());
        if (Data::ehZero(movimento)) {
            avisarDiaJaFechado();
            return;
        }
        const QString pergunta =
            movimento == Data::semHora(m_impressora.Dt_HoraImpressora())
                ? QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento de "
                                 "hoje, ou seja, não será possível nenhum novo movimento.")
                : QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento "
                                 "de:")
                      + FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy"))
                      + QStringLiteral(" , ou seja, não será possível novo movimento.");
        // The second button, No, is the default, because a reduction Z cannot be taken back once
        // printed: a stray Enter leaves the day open.
        if (CaixaMensagem::atual().mostrar(pergunta, QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion,
                                           vbDefaultButton2)
            != vbYes)
            return;
        BPAbrirDia processo;
        processo.setObBOSistema(&m_sistema);
        const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Fechando Dia"));
        // Read before the closing starts, since desfechoDoFechamento compares it with the counter
        // afterwards to find out whether the printer reduced in spite of an error.
        const std::optional<int32_t> antes = reducoesDaImpressora();
        ConexaoAberta conexao(m_sistema.ObVO(), rotulo("FecharDia"));
        QString Ds_MensagemErro;
        const QDateTime gravada = processo.FecharDia(m_sistema, m_ecf, m_impressora, Ds_MensagemErro);
        conexao.fechar();
        // processo.FecharDia can hand back its failure as text instead of throwing. The outcome is
        // worked out here because the same text can come with a day that was reduced or one that
        // was not.
        if (!Ds_MensagemErro.isEmpty()) {
            const QString desfecho = desfechoDoFechamento(movimento, gravada, antes);
            CaixaMensagem::atual().mostrar(QStringLiteral("Erro no Fechamento do dia, ") + Ds_MensagemErro
                                               + QLatin1Char('\n') + desfecho,
                                           QStringLiteral("Erro"), vbOKOnly, vbCritical);
        }
        espera->Hide();
    });
}

// A printer with no movement has nothing to reduce: a reduction now would
// close the next day before its first sale.
void ComandosFiscais::avisarDiaJaFechado()
{
    // The data of the last reduction is asked for only in the branch where this date is not zero,
    // so a printer that has never reduced is not queried for it.
    const QDateTime reducao = m_impressora.Dt_UltimaReducaoZ();
    const QString texto =
        Data::ehZero(reducao)
            ? QStringLiteral("A impressora não tem movimento a fechar: nenhuma redução Z foi feita.")
            : QStringLiteral("A impressora não tem movimento a fechar: o movimento de %1 já foi fechado pela "
                             "redução Z de %2. O próximo cupom abre o novo dia.")
                  .arg(FormatoBR::data(m_impressora.DadosultimaReducaoZ(m_sistema)->Dt_Movimento,
                                       QStringLiteral("dd/mm/yyyy")),
                       FormatoBR::data(reducao, QStringLiteral("dd/mm/yyyy hh:nn")));
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Imprimir Redução Z"), vbOKOnly, vbInformation);
}

std::optional<int32_t> ComandosFiscais::reducoesDaImpressora()
{
    // A printer that stopped answering leaves the outcome unknown.
    try {
        return m_impressora.No_ContadorReducoes();
    } catch (...) {
        // Empty and not 0, so that a counter that could not be read is not taken for a real count
        // when before and after are compared.
        return std::nullopt;
    }
}

// Whether the day was reduced, by the stored reduction or the printer's
// counter, and what the cashier does next.
QString ComandosFiscais::desfechoDoFechamento(const QDateTime& movimento, const QDateTime& gravada,
                                              const std::optional<int32_t>& antes)
{
    const QString dia = FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy"));
    // A date handed back by the closing proves that the reduction was printed and stored, so the
    // printer need not be asked again.
    if (!Data::ehZero(gravada))
        return QStringLiteral("O movimento de %1 foi reduzido e gravado; o relatório de encerrantes do dia sai na "
                              "abertura do próximo dia.")
            .arg(dia);
    const std::optional<int32_t> depois = reducoesDaImpressora();
    // Both readings are needed for a verdict. The cashier may repeat the command without harm,
    // since FecharDia asks for the movement first and stops when there is none.
    if (!antes || !depois)
        return QStringLiteral("Não foi possível saber se o movimento de %1 foi reduzido: com a impressora "
                              "respondendo, clique de novo em \"Redução Z\", que só fecha um movimento aberto.")
            .arg(dia);
    // A counter at 412 before and 413 after shows that the printer reduced but the database has no
    // record of it. At 412 both times the movement is still open, which is the last answer below.
    if (*depois > *antes)
        return QStringLiteral("O movimento de %1 foi reduzido, mas a redução não foi gravada: ela e o arquivo do "
                              "movimento são gravados com os dados da impressora ao iniciar a próxima venda.")
            .arg(dia);
    return QStringLiteral("O movimento de %1 não foi reduzido: resolva o problema (sem papel, troque a bobina) e "
                          "clique de novo em \"Redução Z\".")
        .arg(dia);
}

void ComandosFiscais::RecuperarReducaoZ()
{
    relancarComFonte("CupomFiscal", "RecuperarReducaoZ", [&] {
        BPAbrirDia processo;
        processo.setObBOSistema(&m_sistema);
        ConexaoAberta conexao(m_sistema.ObVO(), rotulo("RecuperarReducaoZ"));
        const QDateTime dia = processo.RecuperarReducaoZ(m_ecf, m_impressora);
        conexao.fechar();
        // A zero date means there was no reduction to recover, and the routine ends without a
        // message.
        if (Data::ehZero(dia))
            return;
        CaixaMensagem::atual().mostrar(
            QStringLiteral("A redução Z do movimento de %1 foi impressa, mas não tinha sido gravada no banco de "
                           "dados. Ela e o arquivo do movimento foram gravados agora com os dados da impressora.")
                .arg(FormatoBR::data(dia, QStringLiteral("dd/mm/yyyy"))),
            QStringLiteral("Redução Z recuperada"), vbOKOnly, vbInformation);
    });
}

// Each step runs under the member's rules: a printer that does not answer
// is asked again (ten times in all for the call), a missing row is passed
// over, and any other failure ends the routine quietly during an automatic
// sale or goes up unchanged.
void ComandosFiscais::GravarMapaResumo()
{
    const QString conexao = rotulo("GravarMapaResumo");
    // Declared outside the step, so all steps draw on one allowance: after seven repeats while
    // reading the reduction, three are left for the remaining steps.
    int tentativas = 0;
    bool encerrado = false;
    // A step that is asked again starts from its first line, so every body passed here must bear
    // being run more than once. Once encerrado is set, later steps return without running.
    const auto passo = [&](const std::function<void()>& corpo) {
        while (!encerrado) {
            try {
                corpo();
                return;
            } catch (...) {
                Erro e = Erro::atual();
                if (e.numero() == ImpressoraNaoResponde && tentativas < TentativasDoMapaResumo) {
                    ++tentativas;
                    Relogio::atual().dormir(IntervaloDeLeituraMs);
                    continue;
                }
                // The step counts as finished, although its body stopped at the missing row; the
                // next step goes on.
                if (e.numero() == ErroNumero::RegistroNaoEncontrado)
                    return;
                // The callback is tested before it is called because it may not have been set;
                // without it the sale counts as not automatic and the failure goes up.
                if (e.numero() != ImpressoraNaoResponde && m_baixaAutomatica && m_baixaAutomatica()) {
                    encerrado = true;
                    return;
                }
                // The connection may not be open at this point. A failure to close it is held back
                // so that it does not take the place of the error about to be thrown.
                semPropagarFalha([&] { m_sistema.FecharConexao(conexao); });
                if (e.numero() == ImpressoraNaoResponde)
                    e.acrescentarFonte(QStringLiteral(" -> ") + conexao + QStringLiteral(", "));
                throw e;
            }
        }
    };
    m_mapa.setObBOSistema(&m_sistema);
    preencherMapaResumo(passo);
    // A quiet end while the map was being filled stops that part alone; clearing the flag lets the
    // connection be opened and the map be looked at for saving.
    encerrado = false;
    passo([&] { m_sistema.AbrirConexao(conexao); });
    passo([&] {
        VOMapaResumoECF& mapa = m_mapa.ObVO();
        // Without a movement date the map has no day to belong to, so neither the first coupon is
        // looked up nor anything saved.
        if (Data::ehZero(mapa.Dt_Movimento))
            return;
        mapa.No_CupomFiscalInicial = primeiroCupomDoDia(m_sistema, mapa);
        m_mapa.Salvar();
    });
    // Cleared once more so that the connection is closed even when the saving step ended quietly.
    // The count of repeats is not reset.
    encerrado = false;
    passo([&] { m_sistema.FecharConexao(conexao); });
}

// Model 1's own record is the current day's; the drivers offer the last
// reduction's, which stands for it.
void ComandosFiscais::preencherMapaResumo(const std::function<void(const std::function<void()>&)>& passo)
{
    VOMapaResumoECF& mapa = m_mapa.ObVO();
    const auto daEstacao = [&] {
        // Each field is a step of its own, so one that is passed over does not take the others
        // with it.
        passo([&] { mapa.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); });
        passo([&] { mapa.Dt_Movimento = Data::semHora(m_impressora.Dt_HoraImpressora()); });
        passo([&] { mapa.No_Impressora = m_No_CheckOut; });
        passo([&] { mapa.Qt_ContReducoes = m_No_ContadorReducoes; });
    };
    const auto daReducao = [&] { passo([&] { mapaDaReducao(*m_impressora.DadosultimaReducaoZ(m_sistema), mapa); }); };
    switch (m_sistema.ObVO().Cd_ModeloECF) {
    case ModeloECFBematechMP20FI:
        // daReducao writes its own company, date, printer number and reduction counter over these
        // four fields, so the station's values are written again after it and are the ones that
        // stay.
        daEstacao();
        daReducao();
        daEstacao();
        break;
    case ModeloECFBematechMP20FI2:
        // Here the reduction's own day, printer and counters stand; only the company is replaced
        // by the one in use.
        daReducao();
        passo([&] { mapa.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); });
        break;
    case ModeloECFBematechMp25Fi:
    case ModeloECFBematechMP2000FITH:
        daReducao();
        break;
    // Nothing is filled for the remaining models, so they add no figures of a reduction to the
    // map.
    default:
        break;
    }
}

QDateTime ComandosFiscais::ImprimirReducaoZ(const QDateTime& Dt_MovimentoECF,
                                            const std::function<void()>& BuferizarInformacoesECF)
{
    // Stays zero when the cashier answers no, which is how the caller learns that no reduction was
    // asked for.
    QDateTime movimento = Data::zero();
    relatar("ImprimirReducaoZ", [&] {
        if (CaixaMensagem::atual().mostrar(QStringLiteral("Apos a impressao da redução Z não sera possivel efetuar "
                                                          "nenhuma venda com a data de movimento atual, deseja "
                                                          "continuar?"),
                                           QStringLiteral("Imprimir reducaoZ ?"), vbYesNo, vbQuestion,
                                           vbDefaultButton2)
            != vbYes)
            return;
        // Set before the printer is called, and relatar keeps a printing failure inside. A date in
        // the result therefore says that the cashier agreed, not that the paper came out.
        movimento = Dt_MovimentoECF;
        m_impressora.ImprimirReducaoZ();
        // Runs only after the printer's call has returned without an error.
        BuferizarInformacoesECF();
    });
    return movimento;
}

void ComandosFiscais::AbrirMes()
{
    const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Abrindo Mês"));
    relatar("AbrirMes", [&] {
        lerRegistroDaImpressora("AbrirMes");
        const QDateTime ultimo = m_ecf.DataUltimoMovimento();
        // The printer's day, the one the opening is for.
        const QDateTime fim = Data::semHora(m_impressora.Dt_HoraImpressora());
        // A printer without earlier movement has no month to report, and one whose last movement
        // is in the current month was dealt with already. The year is compared too, or March of
        // one year would pass for March of the next.
        if (Data::ehZero(ultimo)
            || (ultimo.date().month() == fim.date().month() && ultimo.date().year() == fim.date().year()))
            return;
        // The period starts on the first day of the month of the last movement and runs to the
        // printer's day: a last movement on 17 March and an opening on 2 April give 1 March to 2
        // April.
        const QDateTime inicio = Data::civil(QDate(ultimo.date().year(), ultimo.date().month(), 1));
        ImprimirLeituraMemoriaFiscalPorData(inicio, fim);
        const VOECF& registro = m_ecf.ObVO();
        // These models stop after the printed reading of the fiscal memory; both downloads below
        // are for the others.
        if (semMemoriaDeFita(registro.Cd_ModeloECF))
            return;
        const QString impressora = FormatoBR::numero(double(registro.No_Impressora), QStringLiteral("000"));
        // For printer 2 and the period from 01-03-24 to 02-04-24 the name ends in
        // ECF002PERIODO01-03-24A02-04-24. The download and its formatted text share it and differ
        // in the extension.
        const QString periodo = QStringLiteral("\\Fiscal\\ECF\\MFD\\ECF") + impressora + QStringLiteral("PERIODO")
                                + FormatoBR::data(inicio, QStringLiteral("dd-mm-yy")) + QLatin1Char('A')
                                + FormatoBR::data(fim, QStringLiteral("dd-mm-yy"));
        const QString pasta = m_sistema.ObVO().Ds_PathArquivos;
        // This download and the next each report their own failures, so if the first fails the
        // second is still tried. The last argument is false in both because nobody asked for the
        // files, so no message announces them.
        FazerDownloadEFormatarMFDPorData(inicio, fim, Caminhos::juntar(pasta, periodo + QStringLiteral(".mfd")),
                                         Caminhos::juntar(pasta, periodo + QStringLiteral(".txt")), true, false);
        FazerDownloadMF(Caminhos::juntar(pasta, QStringLiteral("\\Fiscal\\ECF\\MF\\ECF") + impressora
                                                    + QStringLiteral("EM")
                                                    + FormatoBR::data(fim, QStringLiteral("dd-mm-yy"))
                                                    + QStringLiteral(".mf")),
                        false, false);
    });
    // Reached after a failure as well, since relatar lets none out of the body.
    espera->Hide();
}

// The cashier is asked only while the printer has no movement since its
// reduction Z; the flag read again tells whether the printer took it.
void ComandosFiscais::EntradaSaidaHorarioVerao()
{
    relatar("EntradaSaidaHorarioVerao", [&] {
        // Kept from before the command: it picks the texts, and it is the value the second reading
        // is compared with.
        const bool ligado = m_impressora.Ic_HorarioVerao();
        const QString regra =
            ligado ? QStringLiteral("Para desprogramar horário de verão, somente 1 (uma) hora após a Redução Z e não "
                                    "pode ter havido movimento na impressora.")
                   : QStringLiteral("Para programar horário de verão, somente após a Redução Z e não pode ter havido "
                                    "movimento na impressora.");
        const QString titulo = ligado ? QStringLiteral("Relógio será atrasado em 1 hora")
                                      : QStringLiteral("Relógio será adiantado em 1 hora");
        CaixaMensagem& caixa = CaixaMensagem::atual();
        if (!Data::ehZero(m_impressora.Dt_Movimento())) {
            caixa.mostrar(regra, titulo, vbOKOnly, vbExclamation);
            return;
        }
        if (caixa.mostrar(regra + QStringLiteral(" Deseja continuar?"), titulo, vbYesNo, vbQuestion, vbDefaultButton2)
            != vbYes)
            return;
        // One command serves both ways: it turns summer time off when it is on and on when it is
        // off. That is why success is judged by a change of the flag and not by a fixed value.
        m_impressora.EntradaSaidaHorarioVerao();
        if (m_impressora.Ic_HorarioVerao() != ligado) {
            if (ligado)
                caixa.mostrar(QStringLiteral("O horário de verão foi desprogramado com sucesso."),
                              QStringLiteral("Relógio atrasado em 1 hora"), vbOKOnly, vbInformation);
            else
                caixa.mostrar(QStringLiteral("O horário de verão foi programado com sucesso."),
                              QStringLiteral("Relógio adiantado em 1 hora"), vbOKOnly, vbInformation);
        } else if (ligado) {
            caixa.mostrar(QStringLiteral("O horário de verão NÃO foi desprogramado com sucesso, o comando deverá ser "
                                         "executado 1 (uma) hora após a Redução Z e não pode ter havido movimento na "
                                         "impressora."),
                          QStringLiteral("relógio será atrasado em 1 hora"), vbOKOnly, vbExclamation);
        } else {
            caixa.mostrar(QStringLiteral("O horário de verão NÃO foi programado com sucesso, o comando deverá ser "
                                         "executado após a Redução Z e não pode ter havido movimento na impressora."),
                          titulo, vbOKOnly, vbExclamation);
        }
    });
}

// Removes the last coupon from the database and cancels it on the printer as one act. The removal
// waits in a transaction that is committed only once the printer has shown its cancellation.
// Failures are reported here, and the caller gets true only when both sides were done.
bool ComandosFiscais::CancelarultimoCupom(int32_t AndamentoCupom, const std::function<void()>& reiniciarTela)
{
    const QString conexao = rotulo("CancelarUltimoCupom");
    const QString transacao = QStringLiteral("CancelarUltimoCupom");
    VOSistema& ajustes = m_sistema.ObVO();
    bool resultado = false;
    bool cancelouNoECF = false;
    bool emTransacao = false;
    // Before the printer cancelled, the log writer rolls back and closes;
    // after it, the transaction and connection are left to the end steps.
    auto falhou = [&] { reportar(Erro::atual(), "CancelarUltimoCupom", true, !cancelouNoECF); };
    try {
        m_sistema.AbrirConexao(conexao);
        // Zero means that no coupon is under way. The connection is already open at this point, so
        // this early exit has to close it; the screen is not restarted, which would disturb the
        // open coupon.
        if (AndamentoCupom != 0) {
            CaixaMensagem::atual().mostrar(
                QStringLiteral("So e permitido utilizar essa opcao (Cancelar ultima venda) se nao houver cupom "
                               "aberto, existe um cupom aberto logo essa operacao nao e permitida"),
                QStringLiteral("Operacao nao permitida"), vbOKOnly, vbCritical);
            m_sistema.FecharConexao(conexao);
            return false;
        }
        ajustes.IniciarTransacao(transacao);
        // Set after the transaction has started, so a failure to start it skips both the commit
        // and the rollback below.
        emTransacao = true;
        resultado = excluirUltimoCupomECancelarNoECF(cancelouNoECF);
    } catch (...) {
        falhou();
    }
    if (emTransacao) {
        try {
            if (resultado && cancelouNoECF)
                ajustes.GravarTransacao(transacao);
            else
                ajustes.CancelarTransacao(transacao);
        } catch (...) {
            falhou();
            // The printer's cancellation without the database's: the removal
            // is undone, and the next coupon opening removes the coupon the
            // printer cancelled.
            semPropagarFalha([&] { ajustes.CancelarTransacao(transacao); });
            resultado = false;
        }
    }
    try {
        // The screen is restarted whether the cancellation worked or not. A failure here is
        // reported but does not change the result, because the coupon's fate is settled by now.
        reiniciarTela();
    } catch (...) {
        falhou();
    }
    try {
        m_sistema.FecharConexao(conexao);
    } catch (...) {
        falhou();
    }
    return resultado;
}

bool ComandosFiscais::excluirUltimoCupomECancelarNoECF(bool& cancelouNoECF)
{
    VOCupomFiscal& vo = m_cupom->ObVO();
    vo.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.No_Impressora = m_No_CheckOut;
    // The printer's day, which holds a sale of the evening before until the
    // small hours; a printer with no day, its clock's.
    const QDateTime movimento = m_impressora.Dt_Movimento();
    // With no stored coupon on that day there is nothing to cancel: false goes back without a
    // message, and the caller rolls the transaction back.
    if (!m_cupom->ConsultarUltimo(Data::ehZero(movimento) ? m_impressora.Dt_HoraImpressora() : movimento))
        return false;
    const QString fonte = QStringLiteral(" -> ") + rotulo("CancelarUltimoCupom") + QStringLiteral(", ");
    // The printer cancels its own last coupon and takes no number. If the database ends at 1520
    // and the printer at 1521, going on would remove one sale and cancel another, so it is refused
    // before anything is deleted.
    if (vo.No_CupomFiscal != m_impressora.No_Cupom())
        throw Erro(ErroNumero::RegistroNaoEncontrado,
                   QStringLiteral("O número do último cupom fiscal da impressora não corresponde ao último cupom "
                                  "encontrado no banco de dados"),
                   fonte);
    // Tested before the removal, so a coupon with services on this model is refused while the
    // database and the printer are both untouched.
    if (vo.Vl_TotSer > Currency() && m_sistema.ObVO().Cd_ModeloECF == ModeloECFBematechMP2000FITH)
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Não é permitido excluir cupom fiscal de serviços para esse modelo de ECF"),
                   rotulo("CancelarUltimoCupom"));
    m_cupom->AtualizarSomaDosItens(TodosItens, false);
    if (!m_cupom->Excluir())
        return false;
    // The printer comes after the database because a removal can still be rolled back, while a
    // printed cancellation cannot. The total has to be read before the command, or the wait would
    // have nothing to compare with.
    const Currency antes = m_impressora.Vl_Cancelamentos();
    m_impressora.CancelarUltimoCupom();
    esperarCancelamentoNoECF(antes);
    // Set once the wait has seen the cancellation. From here on the caller may commit, and a
    // failure no longer has the log writer roll back and close.
    cancelouNoECF = true;
    return true;
}

// The printer shows its cancellation by its cancellation total; a total that
// does not grow within the wait means it did not take the command.
void ComandosFiscais::esperarCancelamentoNoECF(const Currency& antes)
{
    Relogio& relogio = Relogio::atual();
    const QDateTime limite = relogio.agora().addMSecs(EsperaDoCancelamentoMs);
    // With 120.00 before the command, a reading of 150.00 ends the wait, while 120.00 keeps it
    // going. The total is read ahead of the time limit in each round, so it is looked at once more
    // after the last pause.
    while (!(m_impressora.Vl_Cancelamentos() > antes)) {
        if (relogio.agora() >= limite)
            throw Erro(ErroNumero::RegistroNaoEncontrado,
                       QStringLiteral("A impressora nao aceitou o comando para cancelamento do cupom"),
                       QStringLiteral(" -> ") + rotulo("CancelarUltimoCupom") + QStringLiteral(", "));
        relogio.dormir(IntervaloDeLeituraMs);
    }
}

void ComandosFiscais::ImprimirLeituraX()
{
    relatar("ImprimirLeituraX", [&] { m_impressora.ImprimirLeituraX(); });
}

// The cashier is asked until the new roll is in; the second reading waits
// for the driver's pacing after the first.
void ComandosFiscais::TrocarBobina()
{
    relatar("TrocarBobina", [&] {
        // If this first reading fails, relatar reports it and neither the question nor the second
        // reading follows.
        m_impressora.ImprimirLeituraX();
        // No is the default button and just brings the question back, so a stray Enter does not
        // start the second reading without a new roll.
        while (CaixaMensagem::atual().mostrar(QStringLiteral("Troque a bobina e clique em 'Sim'."),
                                              QStringLiteral("Substituicao de bobina"), vbYesNo, vbInformation,
                                              vbDefaultButton2)
               != vbYes) {
        }
        m_impressora.ImprimirLeituraX();
    });
}

void ComandosFiscais::ImprimirConfiguracaoECF()
{
    relatar("ImprimirConfiguracaoECF", [&] { m_impressora.ImprimeConfiguracaoECF(); });
}

void ComandosFiscais::ImprimirVolumeCombustivelVendidoCaixa()
{
    relatar("ImprimirVolumeCombustivelVendidoCaixa",
            [&] { m_impressora.ImprimirVolumeCombustivelVendidoCaixa(m_sistema, *m_caixa()); });
}

// A roll of one ply keeps no copy, so the report is printed twice.
void ComandosFiscais::RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio)
{
    relatar("RelatorioEncerranteAberturaTurno", [&] {
        lerRegistroDaImpressora("RelatorioEncerranteAberturaTurno");
        // Two plies or more print once; one ply, or a stored 0, prints twice.
        const int vias = m_ecf.ObVO().Qt_ViasBobinaECF > 1 ? 1 : 2;
        for (int via = 0; via < vias; ++via) {
            m_impressora.ImprimirVolumeCombustivelVendidoCaixa(m_sistema, *m_caixa(), Ds_TituloRelatorio);
            // The pause comes after each copy, the last included, so the printer also gets it
            // before the next command.
            Relogio::atual().dormir(PausaEntreViasMs);
        }
    });
}

void ComandosFiscais::ImprimirVolumeCombustivelVendidoHoje()
{
    relatar("ImprimirVolumeCombustivelVendidoHoje",
            [&] { m_impressora.ImprimirVolumeCombustivelVendido(hoje(), hoje(), m_sistema); });
}

void ComandosFiscais::ImprimirVolumeCombustivelVendido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    relatar("ImprimirVolumeCombustivelVendido",
            [&] { m_impressora.ImprimirVolumeCombustivelVendido(Dt_Inicial, Dt_Final, m_sistema); });
}

void ComandosFiscais::ImprimirRecebimentosECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // The last argument leaves the coupon out of the error's source: the report covers a period
    // and has nothing to do with the coupon on screen.
    relatar(
        "ImprimirRecebimentosECF", [&] { m_impressora.ImprimirRecebimentosECF(Dt_Inicial, Dt_Final, m_sistema); },
        false);
}

void ComandosFiscais::ImprimirIdentificacaoPAFECF()
{
    relatar(
        "ImprimirIdentificacaoPAFECF", [&] { m_impressora.ImprimirIdentificacaoPAFECF(m_sistema); }, false);
}

void ComandosFiscais::ImprimirVolumeCombustivelVendidoDiaAnterior()
{
    // Unlike the other reports, this one lets its failure go up with its label added. AbrirDia
    // then stops before marking the day as opened, and the next call tries again.
    try {
        lerRegistroDaImpressora("ImprimirVolumeCombustivelVendidoDiaAnterior");
        const QDateTime ultimo = m_ecf.DataUltimoMovimento();
        // The day reported is that of the last stored movement, not the calendar's yesterday:
        // after a closed Sunday, Monday's opening prints Saturday. A printer without movement
        // prints nothing.
        if (!Data::ehZero(ultimo))
            m_impressora.ImprimirVolumeCombustivelVendido(ultimo, ultimo, m_sistema);
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" ->") + rotulo("ImprimirVolumeCombustivelVendidoDiaAnterior"));
        throw e;
    }
}

void ComandosFiscais::ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    relatar("ImprimirLeituraMemoriaFiscalPorData", [&] {
        // The letter selects the kind of reading; mostrarEspelhoDaLeitura takes the same one for
        // the LMFC mirror.
        QString completa = QStringLiteral("c");
        m_impressora.ImprimirLeituraMemoriaFiscalPorData(Dt_Inicial, Dt_Final, completa);
    });
}

void ComandosFiscais::FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                       const QString& Ds_CaminhoENomeArquivoOrigem,
                                                       const QString& Ds_CaminhoENomeArquivoDestino,
                                                       bool Ic_AssinarDigitalmente, bool Ic_MostrarMensagemConcluido)
{
    relatar("FazerDownloadEFormatarMFDPorData", [&] {
        const int32_t usuario = usuarioDaImpressora();
        // The driver is given copies of both paths, so the message below still names the path the
        // caller chose. The other downloads that copy their path do it the same way.
        QString origem = Ds_CaminhoENomeArquivoOrigem;
        QString destino = Ds_CaminhoENomeArquivoDestino;
        m_impressora.FazerDownloadEFormatarMFDPorData(Dt_Inicial, Dt_Final, origem, destino, usuario,
                                                      Ic_AssinarDigitalmente);
        // The opening of the month passes false here, so it is not held up by a box waiting for a
        // click.
        if (Ic_MostrarMensagemConcluido)
            mostrarConcluido(TextoDoEspelhoMFD, QStringLiteral("Concluído"),
                             Ds_CaminhoENomeArquivoDestino);
    });
}

void ComandosFiscais::FazerDownloadMF(const QString& Ds_CaminhoENomeArquivoDestino, bool Ic_AssinarDigitalmente,
                                      bool Ic_MostrarMensagemConcluido)
{
    relatar("FazerDownloadMF", [&] {
        QString destino = Ds_CaminhoENomeArquivoDestino;
        m_impressora.DownloadMF(destino, Ic_AssinarDigitalmente);
        // As in the download by date, the caller decides whether the end is announced, and the box
        // comes only if the driver did not throw.
        if (Ic_MostrarMensagemConcluido)
            mostrarConcluido(TextoDoEspelhoMFD, QStringLiteral("Concluído"),
                             Ds_CaminhoENomeArquivoDestino);
    });
}

// The reading's mirror message names the reading the type asked for.
void ComandosFiscais::ImprimirEGravarLeituraMemoriaFiscalPorData(const QString& Ds_CaminhoENomeArquivo,
                                                                 const QDateTime& Dt_Inicial,
                                                                 const QDateTime& Dt_Final, const QString& Ds_Tipo)
{
    relatar("ImprimirEGravaLeituraMemoriaFiscalPorData", [&] {
        QString tipo = Ds_Tipo;
        // An empty path means paper only: no file is written, so no mirror message is shown
        // either.
        if (Ds_CaminhoENomeArquivo.isEmpty()) {
            m_impressora.ImprimirLeituraMemoriaFiscalPorData(Dt_Inicial, Dt_Final, tipo);
            return;
        }
        QString caminho = Ds_CaminhoENomeArquivo;
        m_impressora.ImprimirEGravaLeituraMemoriaFiscalPorData(Dt_Inicial, Dt_Final, tipo, caminho);
        mostrarEspelhoDaLeitura(Ds_Tipo, Ds_CaminhoENomeArquivo);
    });
}

void ComandosFiscais::ImprimirEGravarLeituraMemoriaFiscalPorContador(const QString& Ds_CaminhoENomeArquivo,
                                                                     int32_t No_Inicial, int32_t No_Final,
                                                                     const QString& Ds_Tipo)
{
    relatar("ImprimirEGravaLeituraMemoriaFiscalPorContador", [&] {
        QString tipo = Ds_Tipo;
        // The paper-only branch uses the driver's MFD reading, which takes the type.
        // ImprimirLeituraMemoriaFiscalPorContador below calls another reading, which has none.
        if (Ds_CaminhoENomeArquivo.isEmpty()) {
            m_impressora.ImprimirLeituraMemoriaFiscalMFDPorContador(No_Inicial, No_Final, tipo);
            return;
        }
        QString caminho = Ds_CaminhoENomeArquivo;
        m_impressora.ImprimirEGravaLeituraMemoriaFiscalPorContador(No_Inicial, No_Final, tipo, caminho);
        mostrarEspelhoDaLeitura(Ds_Tipo, Ds_CaminhoENomeArquivo);
    });
}

void ComandosFiscais::mostrarEspelhoDaLeitura(const QString& Ds_Tipo, const QString& caminho)
{
    // The type is compared without regard to case, so "C" and "c" both give LMFC; anything else,
    // an empty type included, is announced as LMFS.
    mostrarConcluido(Ds_Tipo.toLower() == QLatin1String("c") ? QStringLiteral("'Espelho LMFC' gravado com sucesso em ")
                                                             : QStringLiteral("'Espelho LMFS' gravado com sucesso em "),
                     TituloDoEspelho, caminho);
}

void ComandosFiscais::ImprimirLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final)
{
    relatar("ImprimirLeituraMemoriaFiscalPorContador",
            [&] { m_impressora.ImprimirLeituraMemoriaFiscalPorContador(No_Inicial, No_Final); });
}

void ComandosFiscais::DownloadMFDPorContador(const QString& Ds_CaminhoENomeArquivo, int32_t No_Inicial,
                                             int32_t No_Final)
{
    relatar("DownloadMFDPorContador", [&] {
        // Read from the printer inside the guarded body, so a printer that fails here is reported
        // like a failed download and no file is announced.
        const int32_t usuario = usuarioDaImpressora();
        QString caminho = Ds_CaminhoENomeArquivo;
        m_impressora.DownloadMFDPorContador(No_Inicial, No_Final, caminho, usuario, true);
        mostrarConcluido(TextoDoArquivoMFD, TituloDoArquivoMFD, Ds_CaminhoENomeArquivo);
    });
}

void ComandosFiscais::DownloadMFDPorData(const QString& Ds_CaminhoENomeArquivo, const QDateTime& Dt_Inicial,
                                         const QDateTime& Dt_Final)
{
    relatar("DownloadMFDPorData", [&] {
        const int32_t usuario = usuarioDaImpressora();
        QString caminho = Ds_CaminhoENomeArquivo;
        m_impressora.DownloadMFDPorData(Dt_Inicial, Dt_Final, caminho, usuario, true);
        mostrarConcluido(TextoDoArquivoMFD, TituloDoArquivoMFD, Ds_CaminhoENomeArquivo);
    });
}

void ComandosFiscais::DownloadArquivoMFD1704PorContador(const QString& Ds_CaminhoENomeArquivo, int32_t No_Inicial,
                                                        int32_t No_Final)
{
    relatar("DownloadArquivoMFD1704PorContador", [&] {
        QString caminho = Ds_CaminhoENomeArquivo;
        // This download takes no user number, so the printer is not asked for one first.
        m_impressora.DownloadArquivoMFD1704PorContador(No_Inicial, No_Final, caminho, true);
        mostrarConcluido(TextoDoArquivoMFD, TituloDoArquivoMFD, Ds_CaminhoENomeArquivo);
    });
}

// The message names the path given, also when the driver writes one file
// per day under names made from it.
void ComandosFiscais::DownloadArquivoMFD1704PorData(const QString& Ds_CaminhoENomeArquivo,
                                                    const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    relatar("DownloadArquivoMFD1704PorData", [&] {
        m_impressora.DownloadArquivoMFD1704PorData(Dt_Inicial, Dt_Final, Ds_CaminhoENomeArquivo, true);
        mostrarConcluido(TextoDoArquivoMFD, TituloDoArquivoMFD, Ds_CaminhoENomeArquivo);
    });
}

void ComandosFiscais::FazerDownloadEFormatarMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                           const QString& Ds_CaminhoENomeArquivoOrigem,
                                                           const QString& Ds_CaminhoENomeArquivoDestino,
                                                           bool Ic_AssinarDigitalmente)
{
    relatar("FazerDownloadEFormatarMFDPorContador", [&] {
        const int32_t usuario = usuarioDaImpressora();
        QString origem = Ds_CaminhoENomeArquivoOrigem;
        QString destino = Ds_CaminhoENomeArquivoDestino;
        m_impressora.FazerDownloadEFormatarMFDPorContador(No_Inicial, No_Final, origem, destino, usuario,
                                                          Ic_AssinarDigitalmente);
        // Shown without a flag to hold it back, unlike the version by date, which the opening of
        // the month also runs.
        mostrarConcluido(TextoDoEspelhoMFD, QStringLiteral("Concluído"), Ds_CaminhoENomeArquivoDestino);
    });
}

RecebimentoNaoLancado ComandosFiscais::naoLancado()
{
    // Built anew for each use, so it carries the printer number held at that moment; the helpers
    // take it as a temporary and are done with it when they return.
    return RecebimentoNaoLancado(m_sistema, m_impressora, m_No_CheckOut);
}

bool ComandosFiscais::ContinuaProcessamentoTEFAndamento()
{
    // Starts false and stays so when the body throws, so the caller takes a failure for a reply
    // that is still pending.
    bool resultado = false;
    relatarCartao("ContinuaProcessamentoTEFAndamento",
                  [&] {
                      resultado = desfazerPendente<registroTEF>(m_tef, m_impressora, RespostaTEF, naoLancado(),
                                                                CobrancaDesfeita(m_sistema, m_gravador));
                  });
    return resultado;
}

bool ComandosFiscais::ContinuaProcessamentoTecBanAndamento()
{
    bool resultado = false;
    relatarCartao("ContinuaProcessamentoTecBanAndamento",
                  [&] {
                      // The same path as for the other manager, with its own client, record type
                      // and reply file, so a reply pending in one does not stand in the way of the
                      // other.
                      resultado =
                          desfazerPendente<registroTecBan>(m_tecBan, m_impressora, RespostaTecBan, naoLancado(),
                                                           CobrancaDesfeita(m_sistema, m_gravador));
                  });
    return resultado;
}

void ComandosFiscais::RetirarSolicitacoesPendentes()
{
    relatarCartao("RetirarSolicitacoesPendentes", [&] {
        retirarSolicitacao<registroTEF>(m_tef, naoLancado());
        retirarSolicitacao<registroTecBan>(m_tecBan, naoLancado());
    });
}

void ComandosFiscais::TEFFuncoesAdministrativas()
{
    relatarCartao("TEFFuncoesAdministrativas", [&] {
        // Runs first so that a reply left by an earlier operation is not mistaken for the answer
        // to this one. It reports its own failures, and the operation goes ahead either way.
        ContinuaProcessamentoTEFAndamento();
        registroTEF registro;
        int32_t inativo = 0;
        m_tef.ADM(&m_impressora, registro, &inativo);
    });
}

void ComandosFiscais::TecBanFuncoesAdministrativas()
{
    relatarCartao("TecBanFuncoesAdministrativas", [&] {
        ContinuaProcessamentoTecBanAndamento();
        registroTecBan registro;
        int32_t inativo = 0;
        m_tecBan.ADM(&m_impressora, registro, &inativo);
    });
}

bool ComandosFiscais::TEFEstaAtivo()
{
    bool ativo = false;
    relatarCartao("TEFEstaAtivo", [&] {
        // Asking whether the manager is active first settles a pending reply, so this call can
        // undo a charge and show messages; it is more than a plain query.
        ContinuaProcessamentoTEFAndamento();
        ativo = m_tef.GerenciadorEstaAtivo();
    });
    return ativo;
}

bool ComandosFiscais::TecBanEstaAtivo()
{
    bool ativo = false;
    relatarCartao("TecBanEstaAtivo", [&] {
        ContinuaProcessamentoTecBanAndamento();
        ativo = m_tecBan.GerenciadorEstaAtivo();
    });
    return ativo;
}

void ComandosFiscais::TEFOperacaoCH()
{
    relatarCartao("TEFOperacaoCH", [&] {
        ContinuaProcessamentoTEFAndamento();
        // The inner guard takes in a failure of the operation itself, so the reply file below is
        // deleted in that case too. The outer one covers the pending reply and the deletion.
        relatarCartao("TEFOperacaoCH", [&] {
            registroTEF registro;
            int32_t inativo = 0;
            m_tef.CHQ(&m_impressora, registro, &inativo);
        });
        m_tef.ApagarArquivo(RespostaTEF);
    });
}

// While an automatic sale runs, a failure goes up to it and the reply file
// stays; otherwise the file goes whatever happened.
void ComandosFiscais::TEFCancelamentoVenda()
{
    try {
        registroTEF registro;
        int32_t inativo = 0;
        // A plain false from the client is told by a message box and not logged; the reply file is
        // then deleted as after a success.
        if (!m_tef.CNC(&m_impressora, registro, &inativo))
            CaixaMensagem::atual().mostrar(QStringLiteral("Erro no cancelamento do cartao no modulo TEF"),
                                           QStringLiteral("Erro no processamento TEF"), vbOKOnly, vbExclamation);
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() != FormularioDescarregado) {
            // The bare throw passes on the very exception being handled, without adding this
            // member to its source or reporting it, and leaves before the deletion below.
            if (m_baixaAutomatica && m_baixaAutomatica())
                throw;
            reportar(e, "TEFCancelamentoVenda", true, true);
        }
    }
    // Guarded apart from the cancellation, so a file that cannot be deleted is reported under the
    // same name without reaching the caller.
    relatarCartao("TEFCancelamentoVenda", [&] { m_tef.ApagarArquivo(RespostaTEF); });
}
