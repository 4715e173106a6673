/*
 * Drives a fiscal printer through BibliotecaECF: a command waits for the moment kept in
 * m_proximoComando, calls the library, and aplicarRetorno turns the return code into an Erro
 * according to the steps its caller selects. Counters, totals, coupon sale and closing, cash
 * movements, reports and card vouchers are built on that frame. Printed reports, cash documents
 * and vouchers also read the printer's clock and counters around the printing and store a log row
 * through BOECF. Members that reach the settings or the database through sistemaDoDriver need
 * setObBOSistema first, or they throw.
 */
#include "ImpressoraFiscal.h"

#include "AssinaturaDigital.h"
#include "BibliotecaECF.h"
#include "BOAutomacaoBomba.h"
#include "BOCaixa.h"
#include "BOECF.h"
#include "BOECFBematechMP2xFIx.h"
#include "BOECFBematechTermica.h"
#include "BOECFRegistro60Analitico.h"
#include "BOECFRegistro60Mestre.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloLog.h"
#include "BOModuloTexto.h"
#include "BOReducaoZ.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "FormatoBR.h"
#include "LeitorReducaoZ.h"
#include "LeitorRegistro60.h"
#include "Modulo.h"
#include "Recordset.h"
#include "Relogio.h"
#include "RetornosNoDriveC.h"
#include "SistemaDeArquivos.h"
#include "TextosECF.h"
#include "Variant.h"
#include "VOAutomacaoBomba.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOMapaResumoECF.h"
#include "VOProduto.h"
#include "VOReducaoZ.h"
#include "VOSistema.h"

#include <utility>

using TextosECF::dataCurta;
using TextosECF::paraBiblioteca;

namespace {

// The same number as the ladder's steps for -8, -24 and -27, so a caller that tests the number
// meets one value whether the text comes from the table or from a member.
constexpr int32_t ErroStatus = ErroNumero::hr(0x800405F0);
// Raised after the item, the payment or the closing has already gone through. A caller that takes
// it for a refusal and sends the command again would register the same thing twice.
constexpr int32_t BobinaAcabando = ErroNumero::hr(0x80040600);
constexpr int32_t ErroExecucao = ErroNumero::hr(0x800405FE);
const QString PrefixoComunicacao = QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. ");

// A failure the creation and the release of a driver pass over.
template <class F>
void semFalhar(F&& passo)
{
    try {
        passo();
    } catch (...) {
    }
}

QString formatar(double valor, const char* padrao)
{
    return FormatoBR::numero(valor, QLatin1String(padrao));
}

// A plain number the Brazilian way: 2.5 as "2,5", 2 as "2".
QString numeroSimples(const Currency& valor)
{
    return valor.paraTextoSql().replace(QLatin1Char('.'), QLatin1Char(','));
}

// A rate in percent as the printer takes it: hundredths in four digits.
QString textoAliquota(const Currency& taxa)
{
    // A rate of 18 goes as "1800" and one of 2.5 as "0250".
    return FormatoBR::numero(taxa * Currency::deInteiro(100), QStringLiteral("0000"));
}

// An amount of the closing with the point: 12.5 as "12.50".
QString textoComPonto(const Currency& valor)
{
    return BOModulo::SubstituirVirgulaPorPonto(
        FormatoBR::numero(TextosECF::arredondarCentavos(valor), QStringLiteral("##########0.00")));
}

}  // namespace

ImpressoraFiscal::ImpressoraFiscal(const char* classe)
    : m_classe(classe), m_proximoComando(Relogio::atual().agoraEmSegundos())
{
}

ImpressoraFiscal::~ImpressoraFiscal()
{
    // A destructor must not let an exception out, which would end the program, so a port that
    // cannot be closed is passed over.
    semFalhar([&] { FecharPortaSerial(); });
}

void ImpressoraFiscal::iniciar()
{
    // Each step passes over its own failure, so a printer that is off does not stop the later
    // ones: the object still gets its record, and the next command sent reports the trouble. The
    // close comes first, so that the open does not meet a port left open.
    semFalhar([&] { FecharPortaSerial(); });
    semFalhar([&] { AbrirPortaSerial(); });
    semFalhar([&] { setIc_ModoEstendido(true); });
    semFalhar([&] { m_registro = std::make_shared<BOECF>(); });
}

std::unique_ptr<ImpressoraFiscal> ImpressoraFiscal::criar(int32_t Cd_ModeloECF)
{
    switch (Cd_ModeloECF) {
    case ModeloECFBematechMP20FI2:
    case ModeloECFBematechMp25Fi: return std::make_unique<BOECFBematechMP2xFIx>();
    case ModeloECFBematechMP2000FITH:
    case ModeloECFBematechMP3000FITH: return std::make_unique<BOECFBematechTermica>();
    // A model outside the list gives null, which the caller has to test before using the driver.
    default: return nullptr;
    }
}

BibliotecaECF& ImpressoraFiscal::biblioteca() const
{
    // Asked for at each use and not kept, so the driver follows whatever library is current at
    // that moment.
    return BibliotecaECF::atual();
}

// ---- frame ----------------------------------------------------------------

void ImpressoraFiscal::AguardarParaEnviarProximoComando()
{
    Relogio& relogio = Relogio::atual();
    // The test is in whole seconds and the sleep in milliseconds: at 10:00:00.400 with the limit
    // at 10:00:01, it sleeps 600 ms and looks again. The floor of 1 keeps a sleep of zero or less
    // from being asked for.
    while (relogio.agoraEmSegundos() < m_proximoComando)
        relogio.dormir(static_cast<int>(std::max<qint64>(1, relogio.agora().msecsTo(m_proximoComando))));
}

void ImpressoraFiscal::adiarProximoComando(int segundos)
{
    // Counted from the current whole second, so the pause is at most the seconds given: set at
    // 10:00:00.900 with 1, it ends at 10:00:01. A value of 0 takes back a pause still pending.
    m_proximoComando = Relogio::atual().agoraEmSegundos().addSecs(segundos);
}

// A code becomes an error only when the caller's degraus selects its step. One that is not
// selected, such as -24 under a mask without MenosVinteQuatro, returns normally, so a member that
// depends on a code must ask for it or test it itself.
void ImpressoraFiscal::aplicarRetorno(int codigo, const char* membro, uint32_t degraus)
{
    struct Linha {
        int codigo;
        Degrau degrau;
        uint32_t numero;
    };
    // Code 0 has two rows with the same number: under Zero the text carries the communication
    // prefix, under ZeroSemPrefixo it does not. The rows are tried in order, so Zero wins if a
    // mask holds both.
    static const Linha escada[] = {
        {0, Zero, 0x800405EE},         {0, ZeroSemPrefixo, 0x800405EE}, {-2, MenosDois, 0x800405F1},
        {-3, MenosTres, 0x800405F3},   {-4, MenosQuatro, 0x800405EF},   {-5, MenosCinco, 0x800405ED},
        {-6, MenosSeis, 0x800405FF},   {-8, MenosOito, 0x800405F0},     {-24, MenosVinteQuatro, 0x800405F0},
        {-27, MenosVinteSete, 0x800405F0},
    };
    const QString fonte = QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro));
    // Kept out of the table because the printer is reset before the error is raised. If the reset
    // fails, its own error goes out in place of this one.
    if (codigo == -1 && (degraus & MenosUm)) {
        ResetarImpressora();
        throw Erro(ErroExecucao, QStringLiteral("Erro na execução do comando (ECF)"), fonte);
    }
    for (const Linha& l : escada) {
        if (l.codigo != codigo || !(degraus & l.degrau))
            continue;
        const int32_t numero = ErroNumero::hr(l.numero);
        const QString texto = Erros::RetornaDescricaoErro(numero);
        throw Erro(numero, l.degrau == Zero ? PrefixoComunicacao + texto : texto, fonte);
    }
}

// The ladder's refusal of the rate, with the rate the printer lacks and
// where the company's is set: the cashier cannot mend it at the till.
void ImpressoraFiscal::recusarAliquotaDeIss(const Currency& Tx_Iss, const char* membro)
{
    // Passing -3 to the ladder makes it build the usual error with its number and source. The
    // catch takes it by reference and changes the description alone, so the plain rethrow carries
    // the longer text and everything else as it was.
    try {
        aplicarRetorno(-3, membro, MenosTres);
    } catch (Erro& e) {
        e.setDescricao(QStringLiteral("%1: a impressora fiscal não tem a alíquota de ISS da empresa, %2 %. Ela é "
                                      "informada na retaguarda, em \"Configuração\" › \"Empresa Usuária\", "
                                      "com \"Alterar\", na página \"Opções\", \"Alíquota de ISS\".")
                           .arg(e.descricao(), FormatoBR::numero(Tx_Iss, QStringLiteral("##0.00"))));
        throw;
    }
}

bool ImpressoraFiscal::aceito(int codigo)
{
    // Codes outside this list count as accepted, -1, -3 and -24 among them. Members that use this
    // answer false on a refusal and do not raise, unlike those that go through aplicarRetorno.
    return codigo != 0 && codigo != -2 && codigo != -4 && codigo != -5 && codigo != -27;
}

void ImpressoraFiscal::recusar(const char* membro, const QString& descricao) const
{
    throw Erro(ErroNumero::RegraDeNegocio, descricao,
               QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
}

void ImpressoraFiscal::recusarSemCadeia(int32_t numero, const char* membro, const QString& descricao) const
{
    // Here the source is the bare class and member, without the arrow and comma that recusar
    // writes, and the number is the caller's choice.
    throw Erro(numero, descricao, QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro)));
}

QByteArray ImpressoraFiscal::consultar(const char* membro, Consulta funcao, int tamanho, uint32_t degraus)
{
    // The buffer goes in already at its full width, filled with blanks, for the library to write
    // its answer in. The ladder is applied before the return, so a caller does not see the buffer
    // of a call that raised. There is no trap for naming the member here; the callers supply
    // noMembro.
    QByteArray resposta(tamanho, ' ');
    AguardarParaEnviarProximoComando();
    aplicarRetorno((biblioteca().*funcao)(resposta), membro, degraus);
    return resposta;
}

void ImpressoraFiscal::comandar(const char* membro, Comando funcao, uint32_t degraus)
{
    noMembro(membro, [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno((biblioteca().*funcao)(), membro, degraus);
    });
}

// The limits are those of the type the caller casts to, for instance 0 to 255 for a uint8_t, so
// they must change together with the cast.
int64_t ImpressoraFiscal::consultarInteiro(const char* membro, Consulta funcao, int tamanho, int64_t minimo,
                                           int64_t maximo, uint32_t degraus)
{
    return noMembro(membro, [&] {
        return TextosECF::lerInteiro(consultar(membro, funcao, tamanho, degraus), minimo, maximo);
    });
}

Currency ImpressoraFiscal::consultarValor(const char* membro, Consulta funcao, int tamanho)
{
    return noMembro(membro, [&] { return TextosECF::lerCentavos(consultar(membro, funcao, tamanho)); });
}

Currency ImpressoraFiscal::consultarValorNomeado(const char* membro,
                                                 int (BibliotecaECF::*funcao)(QByteArray&, QByteArray&),
                                                 QString& nome)
{
    return noMembro(membro, [&] {
        QByteArray resposta(BibliotecaECF::TamanhoValor, ' ');
        QByteArray nomeNaBiblioteca = paraBiblioteca(nome);
        AguardarParaEnviarProximoComando();
        const int codigo = (biblioteca().*funcao)(nomeNaBiblioteca, resposta);
        // The name is read back before the code is judged, so the caller's string holds the
        // library's version of it even when the call then raises.
        nome = TextosECF::daBiblioteca(nomeNaBiblioteca);
        aplicarRetorno(codigo, membro);
        return TextosECF::lerCentavos(resposta);
    });
}

// ---- object state and port ----------------------------------------------------

void ImpressoraFiscal::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    // The record must read through the same system object as the driver, so a change of one is
    // passed on to the other.
    if (m_registro)
        m_registro->setObBOSistema(sistema);
}

void ImpressoraFiscal::setObBOECF(std::shared_ptr<BOECF> registro)
{
    // The record keeps the system object it came with; the driver's own is not handed to it. A
    // record still to be loaded needs one, or ObBOECF throws.
    m_registro = std::move(registro);
}

BOECF& ImpressoraFiscal::ObBOECF()
{
    if (!m_registro)
        m_registro = std::make_shared<BOECF>();
    VOECF& vo = m_registro->ObVO();
    // Printer number 0 marks a record that has not been loaded. Once the number is set, later
    // calls return the record without going to the database.
    if (vo.No_Impressora != 0)
        return *m_registro;
    if (!m_sistema || !m_registro->ObBOSistema())
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    vo.Cd_PessoaUsuaria = m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.No_Impressora = m_sistema->ObVO().No_Ecf;
    const QString rotulo = QStringLiteral("%1.Get ObBOECF").arg(QLatin1String(m_classe));
    // The keys come from the driver's system object, but the connection is opened on the record's
    // own, since the query runs there and the two can be different objects.
    BOSistema& sistemaDoRegistro = *m_registro->ObBOSistema();
    sistemaDoRegistro.AbrirConexao(rotulo);
    m_registro->Consultar(false);
    sistemaDoRegistro.FecharConexao(rotulo);
    return *m_registro;
}

namespace {
// The port members' own trap: the error again, named and explained.
template <class F>
void naPorta(const char* classe, const char* membro, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        // Taken from whatever is in flight, so a failure that is not an Erro also leaves here as
        // one, with the member named.
        Erro e = Erro::atual();
        e.setDescricao(PrefixoComunicacao + e.descricao());
        e.acrescentarFonte(QStringLiteral(" -> %1.%2, ").arg(QLatin1String(classe), QLatin1String(membro)));
        throw e;
    }
}
}  // namespace

void ImpressoraFiscal::AbrirPortaSerial()
{
    naPorta(m_classe, "AbrirPortaSerial", [&] {
        AguardarParaEnviarProximoComando();
        // Codes other than 0, -4 and -5 do not stop the opening: the port is then taken as open,
        // and a later command meets the trouble.
        aplicarRetorno(biblioteca().AbrePortaSerial(), "AbrirPortaSerial", Zero | MenosQuatro | MenosCinco);
    });
}

void ImpressoraFiscal::FecharPortaSerial()
{
    naPorta(m_classe, "FecharPortaSerial", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().FechaPortaSerial(), "FecharPortaSerial", Zero | MenosQuatro | MenosCinco);
    });
}

bool ImpressoraFiscal::TeveSucessoUltimoComando()
{
    return noMembro("TeveSucessoUltimoComando", [&] {
        qint16 ack = 0, st1 = 0, st2 = 0;
        AguardarParaEnviarProximoComando();
        // A status that cannot be read answers false and does not raise, so callers treat it the
        // same as a command the printer did not carry out.
        if (!aceito(biblioteca().RetornoImpressora(ack, st1, st2)))
            return false;
        return st1 == 0;
    });
}

// ---- day opening and programming --------------------------------------------

bool ImpressoraFiscal::AbrirDia()
{
    return noMembro("AbrirDia", [&] {
        // Both records come first, so a failure in either one leaves the day unopened with the
        // programming below not yet sent.
        GeraRegistro60Mestre();
        GeraRegistro60Analitico();
        if (Ic_HabilitadoCancelamentoCupom2Horas())
            DefinirCancelamentoCupom2Horas(false);
        ProgramarParaModoArredondamento();
        setIc_PermitirVendaDeItemEm1Linha(false);
        return true;
    });
}

// ---- dates, counters, options and identification of the fiscal side ---------

void ImpressoraFiscal::naoExecutado(const char* membro, const QString& descricao)
{
    // The reset goes first because nothing after the throw would run.
    ResetarImpressora();
    throw Erro(ErroExecucao, descricao,
               QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
}

QDateTime ImpressoraFiscal::Dt_UltimaReducaoZ()
{
    const char* membro = "Dt_UltimaReducaoZ";
    return noMembro(membro, [&] {
        QByteArray data(BibliotecaECF::TamanhoData, ' ');
        QByteArray hora(BibliotecaECF::TamanhoHora, ' ');
        AguardarParaEnviarProximoComando();
        // With MenosUm in the mask, a command the printer did not execute also resets it before
        // the error goes out.
        aplicarRetorno(biblioteca().DataHoraReducao(data, hora), membro,
                       Zero | MenosUm | MenosQuatro | MenosCinco | MenosOito | MenosVinteSete);
        // A printer that never reduced answers zeros: no reduction.
        return data == "000000" ? Data::zero() : TextosECF::lerDataHora(data, hora);
    });
}

QString ImpressoraFiscal::No_OrdemUsuario()
{
    const char* membro = "No_OrdemUsuario";
    // Opens no connection, so none is released on the way out.
    return comFonte(membro, [&] {
        // Kept for the life of the driver once found. An empty result is not kept apart from a
        // value never read, so when the label is missing the next call asks the printer again.
        if (!m_ordemUsuario.isEmpty())
            return m_ordemUsuario;
        AguardarParaEnviarProximoComando();
        // Asks for the reading of reduction 1 alone; its text is then looked for in the return
        // file.
        aplicarRetorno(biblioteca().LeituraMemoriaFiscalSerialReducao("0001", "0001"), membro, Padrao | MenosOito);
        if (!RetornosNoDriveC::existe(RetornosNoDriveC::Retorno)) {
            ResetarImpressora();
            throw Erro(ErroStatus,
                       QStringLiteral("Aparentemente não houve erro na execução do comando no ECF, entretanto o "
                                      "arquivo 'C:\\Retorno.txt' não foi encontrado"),
                       QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
        }
        const QString rotulo = QStringLiteral("Usuário:");
        for (const QString& linha : RetornosNoDriveC::linhas(RetornosNoDriveC::Retorno)) {
            const qsizetype p = linha.indexOf(rotulo, 0, Qt::CaseInsensitive);
            if (p >= 0) {
                // Takes the four characters right after the label: "Usuário:0002" gives "0002".
                // The search ignores case, and the first line holding the label ends it.
                m_ordemUsuario = linha.mid(p + rotulo.size(), 4);
                break;
            }
        }
        return m_ordemUsuario;
    });
}

bool ImpressoraFiscal::Ic_UltimaReducaoZAutomatica()
{
    const char* membro = "Ic_UltimaReducaoZAutomatica";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    return noMembro(membro, [&] {
        BOSistema& sistema = sistemaDoDriver();
        BOReducaoZ reducao;
        reducao.setObBOSistema(&sistema);
        VOReducaoZ& vo = reducao.ObVO();
        vo.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // The printer's own checkout number is the key here, not the station's setting, so the
        // answer is about the printer that is connected.
        vo.No_Impressora = No_CheckOut();
        sistema.AbrirConexao(rotulo);
        try {
            reducao.ConsultarUltima(vo.Cd_PessoaUsuaria, vo.No_Impressora);
        } catch (const Erro& e) {
            // A printer with no reduction stored answers false, and that way out closes the
            // connection itself. Any other error goes on to noMembro.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            sistema.FecharConexao(rotulo);
            return false;
        }
        sistema.FecharConexao(rotulo);
        // Mode 1 is a reduction the printer made by itself.
        return vo.No_ModoEmissaoReducaoZ == 1;
    });
}

QString ImpressoraFiscal::Cd_IdentificacaoECF()
{
    const char* membro = "Cd_IdentificacaoECF";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    return noMembro(membro, [&] {
        BOSistema& sistema = sistemaDoDriver();
        BOECF ecf;
        ecf.setObBOSistema(&sistema);
        sistema.AbrirConexao(rotulo);
        const QString tipo = Ds_TipoECF();
        const QString marca = Ds_MarcaECF();
        const QString modelo = Ds_ModeloECF();
        const QString versao = Ds_VersaoSoftwareBasicoECF();
        db::Recordset rs = ecf.rsIdentificacaoECF(tipo, marca, modelo, versao);
        // The rows are read after the connection is closed, as in the reports below, so the
        // recordset has to hold its data by itself.
        sistema.FecharConexao(rotulo);
        if (rs.Eof())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Não localizado identificação do ECF, Tipo:") + Ds_TipoECF() +
                           QStringLiteral("Marca:") + Ds_MarcaECF() + QStringLiteral(",Modelo:") + Ds_ModeloECF() +
                           QStringLiteral(",Versão Software Básico:") + Ds_VersaoSoftwareBasicoECF() +
                           QStringLiteral(" na tabela: IdentificacaoECF"),
                       rotulo);
        const auto doisDigitos = [&](const char* campo) {
            return FormatoBR::numero(rs.valor(QLatin1String(campo)).paraDouble(), QStringLiteral("00"));
        };
        // Three codes of two digits run together: brand 3, model 12 and version 1 give "031201".
        return doisDigitos("Cd_MarcaECF") + doisDigitos("Cd_Modelo") + doisDigitos("Cd_Versao");
    });
}

// ---- management reports ------------------------------------------------------------

int32_t ImpressoraFiscal::RelatorioGerencial(const QString& Ds_Texto)
{
    const char* membro = "RelatorioGerencial";
    return noMembro(membro, [&] {
        constexpr qsizetype pedaco = 576;
        AguardarParaEnviarProximoComando();
        // The first piece goes out even when the text is empty, so there is a report for the close
        // below. A text of 1200 characters goes in three pieces, from 0, 576 and 1152; one of
        // exactly 576 goes in a single piece, with no empty one after it.
        for (qsizetype inicio = 0;; inicio += pedaco) {
            aplicarRetorno(biblioteca().RelatorioGerencial(paraBiblioteca(Ds_Texto.mid(inicio, pedaco))), membro);
            if (Ds_Texto.size() <= inicio + pedaco)
                break;
        }
        // Read while the report is still open, so it is this report's own number. Callers that
        // read the number before printing have to add 1 instead.
        const int32_t coo = No_Cupom();
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().FechaRelatorioGerencial(), membro);
        // The ladder judges the library's code; this asks the printer whether the command was
        // carried out. A report that fails here returns no number, so its caller stores no log
        // row.
        conferirExecucao(membro);
        return coo;
    });
}

std::shared_ptr<BOECF> ImpressoraFiscal::registroDoRelatorio(BOSistema& sistema, const QString& rotulo)
{
    std::shared_ptr<BOECF> registro = std::make_shared<BOECF>();
    registro->setObBOSistema(&sistema);
    registro->ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    registro->ObVO().No_Impressora = sistema.ObVO().No_Ecf;
    // Only makes sure the station's printer is registered.
    sistema.AbrirConexao(rotulo);
    // Runs before the first line is printed, so a failure in this query costs no paper and leaves
    // no report without its log row.
    registro->Consultar(false);
    sistema.FecharConexao(rotulo);
    return registro;
}

void ImpressoraFiscal::imprimirERegistrar(BOECF& registro, const QString& texto, int pausaMs)
{
    // The clock is read before the report and the counters after it, so the row holds the time the
    // printing began and counters that already include this report. If RelatorioGerencial throws,
    // nothing is logged.
    const QDateTime emissao = Dt_HoraImpressora();
    const int32_t coo = RelatorioGerencial(texto);
    if (pausaMs > 0)
        Relogio::atual().dormir(pausaMs);
    const QDateTime fim = Dt_UltimoDocumento();
    const int32_t gnf = No_ContadorGNF();
    const int32_t grg = No_ContadorGRG();
    registro.IncluirLogDocumentoEmitidoECF(diaDoDocumento(emissao), coo, gnf, grg, 0, RelatorioGerencialEnum, emissao, fim, false,
                                           false, Currency());
}

namespace {

// Columns of one report line. The texts below are run together without line breaks, so a piece
// that is not filled to exactly this width shifts all that is printed after it.
constexpr int16_t largura = 48;

// The user company of the system object, reading through that object when
// it was never handed one of its own.
BOEmpresaUsuaria& empresaLigada(BOSistema& sistema)
{
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    if (!empresa.ObBOSistema())
        empresa.setObBOSistema(&sistema);
    return empresa;
}

// A field of the width: 0 left, 1 right, 2 centred.
QString campo(QString texto, int16_t tamanho, int32_t alinhamento, const QString& enchimento = QStringLiteral(" "))
{
    return BOModulo::FixaTamanhoVariavel(texto, tamanho, enchimento, alinhamento);
}

QString linha(const QString& texto, int32_t alinhamento = 2)
{
    return campo(texto, largura, alinhamento);
}

// A pump registered without its labels must not stop the report, which the
// day's closing prints before its reduction.
QString rotuloDaBomba(const db::Recordset& rs, const char* nome)
{
    // The label is set to the right of two places with zeros before it: "3" prints as "03", and a
    // null label as "00".
    const Variant v = rs.valor(QLatin1String(nome));
    return campo(v.ehNull() ? QString() : v.paraString(), 2, 1, QStringLiteral("0"));
}

}  // namespace

void ImpressoraFiscal::ImprimirCopiaDeVendaACredito(const QString& Texto)
{
    const char* membro = "ImprimirCopiaDeVendaACredito";
    noMembro(membro, [&] {
        BOSistema& sistema = sistemaDoDriver();
        const auto registro =
            registroDoRelatorio(sistema, QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro)));
        // The text is printed as received, so its lines must already have the width the printer
        // expects.
        imprimirERegistrar(*registro, Texto, 0);
    });
}

QString ImpressoraFiscal::ImprimirCopiaSangriaEmRelatorioGerencial(int32_t No_Sangria, const QString& Nm_TipoRecebimento,
                                                                  const Currency& Vl_Sangria)
{
    // Errors pass through as they come.
    BOSistema& sistema = sistemaDoDriver();
    const auto registro = registroDoRelatorio(
        sistema, QStringLiteral("%1.ObterTextoRelatorioGerencialSangria").arg(QLatin1String(m_classe)));
    const QString texto =
        linha(QStringLiteral("SANGRIA:%1 EM %2").arg(No_Sangria).arg(Nm_TipoRecebimento)) +
        linha(QStringLiteral("VALOR:") + formatar(Vl_Sangria.paraDouble(), "###,###,###,##0.00"));
    imprimirERegistrar(*registro, texto, 0);
    // The text has already been printed and logged by now; the returned string is empty in all
    // cases.
    return {};
}

void ImpressoraFiscal::ImprimirVolumeCombustivelVendidoCaixa(BOSistema& ObBOSistema, BOCaixa& ObBOCaixa,
                                                            const QString& Ds_TituloRelatorio)
{
    const char* membro = "ImprimirVolumeCombustivelVendidoCaixa";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    noMembro(membro, [&] {
        // The log record goes through the driver's system object, while the readings come through
        // the one given as a parameter; the two need not be the same.
        const auto registro = registroDoRelatorio(sistemaDoDriver(), rotulo);
        // The shift's nozzles and the automation box are read through the
        // system object given.
        ObBOSistema.AbrirConexao(rotulo);
        db::Recordset rs = ObBOCaixa.Rs_VolumeCombustiveisVendidos();
        ObBOSistema.FecharConexao(rotulo);
        const int32_t modelo = ObBOSistema.ObBOAutomacaoBomba().ObVO().Cd_ModeloAutomacaoBombas;
        // The heading takes 31 columns, a space and 16 more, the 48 of one line. The rows below
        // split the line the same way, with dots as fill, so a change of one width has to be made
        // in both.
        QString texto = linha(Ds_TituloRelatorio.isEmpty() ? QStringLiteral("RELATORIO ENCERRANTES ATUAIS")
                                                           : Ds_TituloRelatorio) +
                        campo(QStringLiteral("BICO COMBUSTIVEL"), 31, 0) + u' ' +
                        campo(QStringLiteral("ENCERRANTE"), 16, 1);
        if (rs.Eof())
            texto += linha(QStringLiteral("NAO ENCONTRADO BOMBAS CADASTRADAS"), 0);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The automation model decides which column holds the reading: No_UltEncerrante for
            // the CBC04, No_UltEncerranteAutomacao for the IMS02. With another model the report
            // still lists the nozzles, with a reading of zero.
            const double encerrante = modelo == ModeloAutomacaoBombasCBC04   ? rs.valor("No_UltEncerrante").paraDouble()
                                      : modelo == ModeloAutomacaoBombasIMS02 ? rs.valor("No_UltEncerranteAutomacao").paraDouble()
                                                                             : 0.0;
            const QString bico = formatar(rs.valor("Cd_Bomba").paraDouble(), "0000") + u' ' +
                                 rs.valor("Nm_Produto").paraString().trimmed();
            texto += campo(bico, 31, 0, QStringLiteral(".")) + u'.' +
                     campo(formatar(encerrante, "##,###,000,000.0"), 16, 1, QStringLiteral("."));
        }
        // The driver says how long to wait after this report before the printer is asked for its
        // end time and counters.
        imprimirERegistrar(*registro, texto, pausaAposEncerrantesAtuais());
    });
}

void ImpressoraFiscal::ImprimeConfiguracaoECF()
{
    const char* membro = "ImprimeConfiguracaoECF";
    noMembro(membro, [&] {
        const auto registro = registroDoRelatorio(
            sistemaDoDriver(), QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro)));
        AguardarParaEnviarProximoComando();
        const QDateTime emissao = Dt_HoraImpressora();
        // Read before the printing, so the number of the document about to come out is one more:
        // with the printer at 120, the configuration report is logged as 121.
        const int32_t coo = No_Cupom() + 1;
        const int codigo = biblioteca().ImprimeConfiguracoesImpressora();
        const QDateTime fim = Dt_UltimoDocumento();
        const int32_t gnf = No_ContadorGNF();
        const int32_t grg = No_ContadorGRG();
        registro->IncluirLogDocumentoEmitidoECF(diaDoDocumento(emissao), coo, gnf, grg, 0, RelatorioGerencialEnum, emissao, fim, false,
                                                false, Currency());
        aplicarRetorno(codigo, membro, Padrao | MenosOito);
    });
}

void ImpressoraFiscal::ImprimirIdentificacaoPAFECF(BOSistema& mObBOSistema)
{
    const char* membro = "ImprimirIdentificacaoPAFECF";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    // This member has its own trap because the connection it opens belongs to the system object
    // given, and that is the one to be closed when something fails.
    try {
        mObBOSistema.AbrirConexao(rotulo);
        db::Recordset impressoras = empresaLigada(mObBOSistema).rsECFsCadastrados();
        mObBOSistema.FecharConexao(rotulo);
        const auto registro = registroDoRelatorio(mObBOSistema, rotulo);
        const VOSistema& s = mObBOSistema.ObVO();
        const QString regua(largura, u'-');
        const auto item = [](const char* rotuloDoItem, const QString& valor) {
            return linha(QLatin1String(rotuloDoItem) + valor, 0);
        };
        QString texto = regua + linha(QStringLiteral("IDENTIFICAÇÃO DO PAF-ECF")) + regua +
                        item("N.LAUDO..:", s.Ds_Laudo) + regua + linha(QStringLiteral("EMPRESA DESENVOLVEDORA")) +
                        item("CNPJ.....:", s.Cd_CnpjDesenvolvedor) + item("R.SOCIAL.:", s.Nm_Desenvolvedor) +
                        linha(QStringLiteral("ENDEREÇO.:") + s.Ds_EnderecoDesenvolvedor, 0) +
                        item("TELEFONE.:", s.Ds_TelefoneDesenvolvedor) +
                        item("CONTATO..:", s.Nm_ContatoDesenvolvedor) + regua +
                        linha(QStringLiteral("IDENTIFICAÇÃO DO PAF-ECF")) +
                        item("NOME CIAL:", s.Nm_ComercialSoftware) + item("VERSAO...:", s.Ds_VersaoPAFECF) +
                        item("PRINC.EXE:", s.Nm_PrincipalExecutavel) + item("MD5......:", s.Ds_Md5PAFECF) + regua +
                        linha(QStringLiteral("OUTROS ARQUIVOS")) + item("NOME 1...:", s.Nm_BODll) +
                        item("MD5  1...:", s.Ds_MD5BODll) + item("NOME 2...:", s.Nm_BPDll) +
                        item("MD5  2...:", s.Ds_MD5BPDll) + item("NOME 3...:", s.Nm_DALDll) +
                        item("MD5  3...:", s.Ds_MD5DALDll) + item("NOME 4...:", s.Nm_VODll) +
                        item("MD5  4...:", s.Ds_MD5VODll) + item("NOME 5...:", s.Nm_RLDll) +
                        item("MD5  5...:", s.Ds_MD5RLDll) + item("NOME 6...:", s.Nm_Varnelo) +
                        item("MD5  6...:", s.Ds_MD5Varnelo) + item("NOME 7...:", s.Nm_Hidrax) +
                        item("MD5  7...:", s.Ds_MD5Hidrax) + regua;
        // The serials are gathered before the heading is written, because the heading depends on
        // how many there are: none, one or several.
        QString series;
        int autorizados = 0;
        for (; !impressoras.Eof(); impressoras.MoveNext()) {
            const Variant cifrada = impressoras.valor("No_SerieCriptografadaBLOWFISH");
            // A registered printer without a stored serial is neither listed nor counted as
            // authorised.
            if (cifrada.ehNull())
                continue;
            QString serie = cifrada.paraString();
            series += linha(mObBOSistema.Desencriptar(serie));
            ++autorizados;
        }
        if (autorizados == 1)
            texto += linha(QStringLiteral("ECF AUTORIZADO"));
        else if (autorizados > 1)
            texto += linha(QStringLiteral("ECFs AUTORIZADOS"));
        texto += (autorizados == 0 ? linha(QStringLiteral("NÃO ENCONTRADO ECF AUTORIZADO"), 0) : series) + regua;
        imprimirERegistrar(*registro, texto, 0);
    } catch (...) {
        // The error is taken first, so closing the connection cannot change what is reported,
        // unless the close itself throws.
        Erro e = Erro::atual();
        mObBOSistema.FecharConexao(rotulo);
        e.acrescentarFonte(QStringLiteral(" -> ") + rotulo);
        throw e;
    }
}

QString ImpressoraFiscal::bicoDoControleDeEncerrantes(const db::Recordset& rs)
{
    return rotuloDaBomba(rs, "Ds_Bico");
}

void ImpressoraFiscal::ImprimirVolumeCombustivelVendido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                       BOSistema& mObBOSistema)
{
    const char* membro = "ImprimirVolumeCombustivelVendido";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    noMembro(membro, [&] {
        const auto registro = registroDoRelatorio(mObBOSistema, rotulo);
        // The company may read through a system object other than the one given, so the connection
        // is opened on the company's own.
        BOEmpresaUsuaria& empresa = empresaLigada(mObBOSistema);
        BOSistema& sistemaDaEmpresa = *empresa.ObBOSistema();
        sistemaDaEmpresa.AbrirConexao(rotulo);
        db::Recordset rs = empresa.rsEncerranteInicialFinalEVenda(Dt_Inicial, Dt_Final);
        sistemaDaEmpresa.FecharConexao(rotulo);
        const QString tracos(largura, u'-');
        // Seven digits, the comma and one decimal fill the 9 columns. A larger reading loses its
        // leftmost digits and keeps the column: 12345678.9 prints as "2345678,9".
        const auto ultimos9 = [](const Variant& v) { return formatar(v.paraDouble(), "0000000.0").right(9); };
        QString texto = linha(QStringLiteral("CONTROLE DE ENCERRANTES")) +
                        linha(QStringLiteral("PERÍODO: ") + FormatoBR::data(Dt_Inicial, QStringLiteral("dd/mm/yy")) +
                              QStringLiteral(" À ") + FormatoBR::data(Dt_Final, QStringLiteral("dd/mm/yy"))) +
                        tracos + QStringLiteral("Bo Bi Combustivel      EI         EF       Venda") +
                        QStringLiteral("-- -- ------------- --------- ---------- -------");
        // The fields and the spaces between them add up to one line: 2, 2, 14, 9, 9 and 7 columns
        // with five spaces are 48.
        for (; !rs.Eof(); rs.MoveNext())
            texto += rotuloDaBomba(rs, "Ds_Bomba") + u' ' +
                     bicoDoControleDeEncerrantes(rs) + u' ' + campo(rs.valor("Nm_Produto").paraString(), 14, 0) +
                     u' ' + ultimos9(rs.valor("No_EncerranteInicial")) + u' ' +
                     ultimos9(rs.valor("No_EncerranteFinal")) + u' ' +
                     campo(formatar(rs.valor("SomaDeQt_Litros").paraDouble(), "####0.0"), 7, 1);
        imprimirERegistrar(*registro, texto + tracos, 0);
    });
}

void ImpressoraFiscal::ImprimirRecebimentosECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                              BOSistema& mObBOSistema)
{
    const char* membro = "ImprimirRecebimentosECF";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    noMembro(membro, [&] {
        // The same record serves the query and the log row, so only its keys are filled here and
        // the printer's registration is not looked up.
        BOECF ecf;
        ecf.setObBOSistema(&mObBOSistema);
        ecf.ObVO().Cd_PessoaUsuaria = mObBOSistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        ecf.ObVO().No_Impressora = mObBOSistema.ObVO().No_Ecf;
        mObBOSistema.AbrirConexao(rotulo);
        db::Recordset rs = ecf.rsRecebimentosPorPeriodo(Dt_Inicial, Dt_Final);
        mObBOSistema.FecharConexao(rotulo);
        const QString tracos(largura, u'-');
        QString texto = tracos + linha(QStringLiteral("MEIOS DE PAGAMENTO")) +
                        linha(QStringLiteral("DATA DA ACUMULAÇÃO: ") +
                              FormatoBR::data(Dt_Inicial, QStringLiteral("dd/mm/yy")) + QStringLiteral(" À ") +
                              FormatoBR::data(Dt_Final, QStringLiteral("dd/mm/yy"))) +
                        tracos + QStringLiteral("IDENTIFICAÇÃO       FISCAL         NAO FISCAL   ") + tracos;
        Currency fiscal, naoFiscal;
        const auto valor = [](const Currency& v, const char* padrao, int16_t tamanho) {
            return campo(formatar(v.paraDouble(), padrao), tamanho, 1);
        };
        // With no rows, the message takes the place of the list and the two totals still print, as
        // zero.
        if (rs.Eof())
            texto += linha(QStringLiteral("NÃO ENCONTRADO MOVIMENTO PARA ESSE ECF"), 0);
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency f = rs.valor("Vl_RecebimentoFiscal").paraCurrency();
            const Currency nf = rs.valor("Vl_RecebimentoNaoFiscal").paraCurrency();
            fiscal = fiscal + f;
            naoFiscal = naoFiscal + nf;
            // One line is 20 columns for the name, "R$" and 10, then four blanks, "R$" and 10: 48
            // in all. The total lines use 35 columns of text and 13 of value.
            texto += campo(rs.valor("Nm_TipoRecebimento").paraString(), 20, 0) + QStringLiteral("R$") +
                     valor(f, "###,##0.00", 10) + QStringLiteral("    R$") + valor(nf, "###,##0.00", 10);
        }
        texto += tracos + QStringLiteral("TOTAL ACUMULADO FISCAL:          R$") + valor(fiscal, "##,###,##0.00", 13) +
                 QStringLiteral("TOTAL ACUMULADO NÃO FISCAL:      R$") + valor(naoFiscal, "##,###,##0.00", 13);
        imprimirERegistrar(ecf, texto, 0);
    });
}

// ---- fiscal-memory readings ------------------------------------------------------

void ImpressoraFiscal::conferirArquivoGravado(int codigo, const char* membro)
{
    // Code -8 is tested ahead of the ladder to give a text that names the files; the other codes
    // follow the ladder's usual steps.
    if (codigo == -8)
        throw Erro(ErroStatus, QStringLiteral("Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT."),
                   QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
    aplicarRetorno(codigo, membro);
}

QByteArray ImpressoraFiscal::limiteDaLeitura(const QDateTime& data)
{
    return dataCurta(data);
}

QByteArray ImpressoraFiscal::limiteDaLeitura(int32_t contador)
{
    // Reduction 7 goes as "0007". The overload for dates gives the other form of limit, so one
    // reading command can serve both kinds of range.
    return paraBiblioteca(formatar(contador, "0000"));
}

namespace {

// Print, then have the printer write the reading; the written reading is
// copied to the path and signed. An old return file goes first, so that only
// the reading just made can be signed.
void imprimirEGravar(const char* classe, const char* membro, const QString& Ds_CaminhoENomeArquivo,
                     const std::function<void()>& imprimir, const std::function<void()>& gravar)
{
    const QString fonte = QStringLiteral(" -> %1.%2, ").arg(QLatin1String(classe), QLatin1String(membro));
    // Refused before anything is printed, so a missing path does not cost a reading on paper.
    if (Ds_CaminhoENomeArquivo.isEmpty())
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("É obrigatório informar nome e onde o arquivo será salvo"),
                   fonte);
    imprimir();
    RetornosNoDriveC::apagarSeExistir(RetornosNoDriveC::Retorno);
    gravar();
    if (!RetornosNoDriveC::existe(RetornosNoDriveC::Retorno))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Não foi encontrado o arquivo 'C:\\Retorno.txt', esse arquivo é gerado pela "
                                  "impressora fiscal"),
                   fonte);
    const QString destino = Caminhos::doWindows(Ds_CaminhoENomeArquivo);
    // A file from an earlier reading is removed, and the new one takes its place whole.
    if (SistemaDeArquivos::arquivoExiste(destino))
        SistemaDeArquivos::apagarArquivo(destino, false);
    SistemaDeArquivos::copiarArquivo(RetornosNoDriveC::caminho(RetornosNoDriveC::Retorno), destino);
    // The signing receives local copies, so whatever it does with its arguments does not reach the
    // caller's path. It works on the copied file; the printer's return file stays as it was
    // written.
    QString assinado = Ds_CaminhoENomeArquivo;
    bool quebra = true;
    Criptografia::AssinarArquivoDigitalmente(assinado, quebra);
}

}  // namespace

void ImpressoraFiscal::ImprimirEGravaLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial,
                                                                  const QDateTime& Dt_Final, QString& Ds_Tipo,
                                                                  QString& Ds_CaminhoENomeArquivo)
{
    const char* membro = "ImprimirEGravaLeituraMemoriaFiscalPorData";
    noMembro(membro, [&] {
        // Both steps get the same limits and type, so paper and file cover the same period. The
        // printing comes first: if it throws, no file is written.
        imprimirEGravar(
            m_classe, membro, Ds_CaminhoENomeArquivo,
            [&] { ImprimirLeituraMemoriaFiscalMFDPorData(Dt_Inicial, Dt_Final, Ds_Tipo); },
            [&] { GravarLeituraMemoriaFiscalMFDPorData(Dt_Inicial, Dt_Final, Ds_Tipo); });
    });
}

void ImpressoraFiscal::ImprimirEGravaLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                      QString& Ds_Tipo,
                                                                      QString& Ds_CaminhoENomeArquivo)
{
    const char* membro = "ImprimirEGravaLeituraMemoriaFiscalPorContador";
    noMembro(membro, [&] {
        // As with the dates, the paper and the file are made from one pair of limits, here the
        // numbers of the first and last reductions.
        imprimirEGravar(
            m_classe, membro, Ds_CaminhoENomeArquivo,
            [&] { ImprimirLeituraMemoriaFiscalMFDPorContador(No_Inicial, No_Final, Ds_Tipo); },
            [&] { GravarLeituraMemoriaFiscalMFDPorContador(No_Inicial, No_Final, Ds_Tipo); });
    });
}

// ---- the last reduction Z ---------------------------------------------------------

VOReducaoZ& ImpressoraFiscal::VerificarIndicesISSReducaoZ(VOReducaoZ& ObVOReducaoZ)
{
    const char* membro = "VerificarIndicesISSReducaoZ";
    return noMembro(membro, [&]() -> VOReducaoZ& {
        // The printer answers which rate positions are ISS, and the marks go into the object
        // given, which is returned by reference and not copied.
        LeitorReducaoZ::marcarIss(
            consultar(membro, &BibliotecaECF::VerificaIndiceAliquotasIss, BibliotecaECF::TamanhoIndicesIss,
                      Padrao | MenosOito),
            ObVOReducaoZ);
        return ObVOReducaoZ;
    });
}

std::shared_ptr<VOReducaoZ> ImpressoraFiscal::DadosultimaReducaoZ(BOSistema&)
{
    // Errors carry this text as the member's name, so a log entry for this method has to be
    // searched for under it.
    const char* membro = "Ds_DadosUltimaReducaoZ";
    return noMembro(membro, [&] {
        const QByteArray resposta =
            consultar(membro, &BibliotecaECF::DadosUltimaReducaoMFD, BibliotecaECF::TamanhoDadosUltimaReducao,
                      Padrao | MenosOito);
        auto vo = std::make_shared<VOReducaoZ>();
        // A reply that lerDados does not accept gives back the object as it stands, without an
        // error and before the remaining questions are put to the printer. The caller has to
        // recognise such an object by its contents.
        if (!LeitorReducaoZ::lerDados(TextosECF::ateNulo(resposta), *vo))
            return vo;
        vo->No_Impressora = No_CheckOut();
        vo->Cd_PessoaUsuaria = sistemaDoDriver().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // No_ContadorReducoes answers one more than the printer's count, so the 1 is taken off
        // again: a count of 41 comes back as 42 and is stored as 41.
        vo->Qt_ContReducoes = No_ContadorReducoes() - 1;
        vo->Dt_EmissaoReducaoZ = Dt_UltimaReducaoZ();
        vo->No_OrdemUsuario = Variant(No_OrdemUsuario()).paraLong();
        vo->Ds_LetraIndicativaMemoriaAdicional = Ds_LetraIndicativaMemoriaAdicional().trimmed();
        vo->Ds_TipoECF = Ds_TipoECF().trimmed();
        vo->Ds_MarcaECF = Ds_MarcaECF().trimmed();
        vo->Ds_ModeloECF = Ds_ModeloECF().trimmed();
        vo->Ds_VersaoSoftwareBasicoECF = Ds_VersaoSoftwareBasicoECF().trimmed();
        vo->Dt_InstalacaoSoftwareECF = Dt_InstalacaoSoftwareECF();
        vo->No_CnpjEmpresaUsuariaECF = No_CnpjEmpresaUsuariaECF().trimmed();
        vo->Cd_IEstadualEmpresaUsuariaECF = Cd_IEstadualEmpresaUsuariaECF().trimmed();
        vo->Ic_PermiteDescontoISS = Ic_PermiteDescontoISS();
        // Comes last, on an object whose reduction data is already filled in.
        VerificarIndicesISSReducaoZ(*vo);
        return vo;
    });
}

bool ImpressoraFiscal::RelatorioTipo60Analitico()
{
    // The mask adds -24 to the usual steps; without it that code would pass as success and the
    // caller would go on to look for a return file.
    comandar("RelatorioTipo60Analitico", &BibliotecaECF::RelatorioTipo60Analitico, Padrao | MenosVinteQuatro);
    return true;
}

bool ImpressoraFiscal::RelatorioTipo60Mestre()
{
    comandar("RelatorioTipo60Mestre", &BibliotecaECF::RelatorioTipo60Mestre, Padrao | MenosVinteQuatro);
    return true;
}

void ImpressoraFiscal::GeraRegistro60Mestre()
{
    const char* membro = "GeraRegistro60Mestre";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    noMembro(membro, [&] {
        BOSistema& sistema = sistemaDoDriver();
        BOECFRegistro60Mestre mestre;
        mestre.setObBOSistema(&sistema);
        RelatorioTipo60Mestre();
        RetornosNoDriveC::assumirRetorno(QStringLiteral("RetornoM.txt"), QStringLiteral("RetornoBM.txt"));
        // No return file means there is no record to store, and the day opening goes on without an
        // error.
        if (!RetornosNoDriveC::existe(RetornosNoDriveC::Retorno))
            return;
        // The record is saved only when the lines could be read as one. The copy of the return
        // file further down is kept in both cases.
        if (LeitorRegistro60::lerMestre(RetornosNoDriveC::linhas(RetornosNoDriveC::Retorno), mestre.ObVO())) {
            sistema.AbrirConexao(rotulo);
            mestre.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
            mestre.Salvar();
            sistema.FecharConexao(rotulo);
        }
        sistema.FecharConexao(rotulo);
        RetornosNoDriveC::guardarCopia(QStringLiteral("RetornoMBM.txt"));
    });
}

void ImpressoraFiscal::GeraRegistro60Analitico()
{
    const char* membro = "GeraRegistro60Analitico";
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(m_classe), QLatin1String(membro));
    // Created outside the try so that the catch can still read the serial number from it, even
    // when the failure comes midway.
    std::shared_ptr<BOECF> impressora = std::make_shared<BOECF>();
    try {
        noMembro(membro, [&] {
            BOSistema& sistema = sistemaDoDriver();
            BOECFRegistro60Analitico analitico;
            impressora->setObBOSistema(&sistema);
            analitico.setObBOSistema(&sistema);
            RelatorioTipo60Analitico();
            RetornosNoDriveC::assumirRetorno(QStringLiteral("RetornoA.txt"), QStringLiteral("RetornoBA.txt"));
            if (!RetornosNoDriveC::existe(RetornosNoDriveC::Retorno))
                return;
            VOECFRegistro60Analitico& vo = analitico.ObVO();
            // Given to the reader as a callback, together with salvar: lerAnalitico decides when
            // the printer is looked up and when a record is stored, and both work on the same vo
            // it is filling. Each one opens and closes its own connection, so none stays open
            // while the lines are parsed.
            const auto lerImpressora = [&] {
                VOECF& registro = impressora->ObVO();
                registro.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
                registro.No_Impressora = sistema.ObVO().No_Ecf;
                sistema.AbrirConexao(rotulo);
                impressora->Consultar(false);
                sistema.FecharConexao(rotulo);
                vo.No_Impressora = registro.No_Impressora;
            };
            const auto salvar = [&] {
                sistema.AbrirConexao(rotulo);
                vo.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
                analitico.Salvar();
                sistema.FecharConexao(rotulo);
            };
            LeitorRegistro60::lerAnalitico(RetornosNoDriveC::linhas(RetornosNoDriveC::Retorno), vo, lerImpressora,
                                           salvar);
            sistema.FecharConexao(rotulo);
            RetornosNoDriveC::guardarCopia(QStringLiteral("RetornoABM.txt"));
        });
    } catch (...) {
        // The printer's serial number goes with the error, as far as it was read.
        Erro e = Erro::atual();
        QString serie = impressora->ObVO().No_SerieCriptografadaBLOWFISH;
        // With no serial read, or no system object to decrypt it, the number is left blank, so the
        // error being reported is not replaced by a second one.
        const QString decifrada = serie.isEmpty() || !m_sistema ? QString() : m_sistema->Desencriptar(serie);
        e.acrescentarFonte(QStringLiteral(" Nº Série ECF:(%1)").arg(decifrada));
        throw e;
    }
}

void ImpressoraFiscal::EntradaSaidaHorarioVerao()
{
    comandar("EntradaSaidaHorarioVerao", &BibliotecaECF::ProgramaHorarioVerao);
}

void ImpressoraFiscal::AlterarsimboloMoeda(const QString& Cd_simbolo)
{
    noMembro("AlterarSimboloMoeda", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().AlteraSimboloMoeda(paraBiblioteca(Cd_simbolo)), "AlterarSimboloMoeda");
    });
}

void ImpressoraFiscal::ProgramarAliquota(const Currency& Pc_Aliquota, Ic_TipoAliquotaEnum Ic_TipoAliquota)
{
    noMembro("ProgramarAliquota", [&] {
        // The rate goes in hundredths with at least four digits: 18 as "1800", 5 as "0500".
        const QString taxa = QStringLiteral("%1").arg(TextosECF::centavos(Pc_Aliquota), 4, 10, QLatin1Char('0'));
        AguardarParaEnviarProximoComando();
        // The enum's own value is what the library receives: 0 for ICMS and 1 for ISS.
        const qint16 vinculo = Variant(static_cast<int32_t>(Ic_TipoAliquota)).paraInteger();
        aplicarRetorno(biblioteca().ProgramaAliquota(paraBiblioteca(taxa), vinculo), "ProgramarAliquota");
    });
}

void ImpressoraFiscal::NomearTotalizadorNaoSujeitoIcms(uint8_t No_Totalizador, const QString& De_Totalizador)
{
    noMembro("NomearTotalizadorNaoSujeitoIcms", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().NomeiaTotalizadorNaoSujeitoIcms(No_Totalizador, paraBiblioteca(De_Totalizador)),
                       "NomearTotalizadorNaoSujeitoIcms");
    });
}

void ImpressoraFiscal::ProgramarParaModoArredondamento()
{
    comandar("ProgramarParaModoArredondamento", &BibliotecaECF::ProgramaArredondamento);
}

void ImpressoraFiscal::DefinirQuantidadeLinhasEntreCupom(uint8_t Qt_Linhas)
{
    noMembro("DefinirQuantidadeLinhasEntreCupom", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().LinhasEntreCupons(Qt_Linhas), "DefinirQuantidadeLinhasEntreCupom");
    });
}

// ---- coupon opening and items --------------------------------------------------

void ImpressoraFiscal::AbrirCupomFiscal(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                                        const QString& Ds_Endereco)
{
    const char* membro = "AbrirCupomFiscal";
    noMembro(membro, [&] {
        // Checked before the command, so no coupon is opened on a printer without paper. Paper
        // that is merely low does not stop the opening.
        if (No_EstadoPapel() == Tp_EstadoPapelFimPapel)
            recusarSemCadeia(ErroNumero::RegraDeNegocio, membro, QStringLiteral("Impressora sem papel."));
        AguardarParaEnviarProximoComando();
        aplicarRetorno(abrirCupomNaBiblioteca(Cd_CnpjCpf, Nm_Pessoa, Ds_Endereco), membro);
        // A code that passes the ladder is not taken as proof: the printer's own flag has to show
        // the coupon open before items can follow.
        if (!CupomFiscalEstaAberto())
            recusarSemCadeia(ErroNumero::RegraDeNegocio, membro,
                             QStringLiteral("Erro, não foi possível abrir o cupom fiscal."));
    });
}

bool ImpressoraFiscal::CupomFiscalEstaAberto()
{
    return noMembro("CupomFiscalEstaAberto", [&] { return temFlagFiscal("CupomFiscalEstaAberto", 1); });
}

int32_t ImpressoraFiscal::tomarCupomCanceladoNoReinicio()
{
    // Hands the number over and sets it back to 0 in one step, so a cancelled coupon is reported
    // to one caller and a second call answers 0.
    return std::exchange(m_cupomCanceladoNoReinicio, 0);
}

bool ImpressoraFiscal::FechamentoDoCupomIniciado()
{
    return noMembro("FechamentoDoCupomIniciado", [&] { return temFlagFiscal("FechamentoDoCupomIniciado", 2); });
}

bool ImpressoraFiscal::temFlagFiscal(const char* membro, qint16 bit)
{
    qint16 flags = 0;
    AguardarParaEnviarProximoComando();
    aplicarRetorno(biblioteca().FlagsFiscais(flags), membro);
    // The flags come as a sum of bits: 5 holds 1 (coupon open) and 4 (summer time) but not 2
    // (closing begun). Zero or a negative value means that none is set.
    return flags > 0 && (flags & bit) != 0;
}

namespace {
// The tax code of goods: the fixed codes, or the rate.
QString tributacaoDaMercadoria(const VOProduto& produto)
{
    // Codes 6, 4 and 8 have fixed texts. The rest go by their rate in hundredths, so a product at
    // 18 % is sent as "1800", and that rate must be one the printer has.
    switch (produto.No_TribIcms) {
    case 6: return QStringLiteral("FF");
    case 4: return QStringLiteral("II");
    case 8: return QStringLiteral("NN");
    default: return textoAliquota(produto.Tx_Icms);
    }
}
}  // namespace

// Changes the item it receives: unless the product is sold by pump, the quantity is replaced by
// the one adjusted to the unit price, so the caller must store the item after this call and not
// before it.
void ImpressoraFiscal::VenderItem(VOItemCupomFiscal& ObVOItem, const VOProduto& ObVOProduto,
                                  BOEmpresaUsuaria& mObBOEmpresaUsuaria)
{
    const char* membro = "VenderItem";
    noMembro(membro, [&] {
        QString codigo = QString::number(ObVOItem.Cd_Produto());
        // The code takes 13 places, with blanks after it, and the description is cut at 29
        // characters.
        codigo = BOModulo::FixaTamanhoVariavel(codigo, 13, QStringLiteral(" "), 0);
        const QString descricao = ObVOProduto.Nm_Produto.left(29);
        // A pump's item comes with the quantity the printer charges the pump's total for.
        if (!ObVOProduto.Fl_VendBomba)
            ObVOItem.Qt_Unidade = TextosECF::ajustarQuantidade(ObVOItem.Qt_Unidade, ObVOItem.Vl_UnitTabela);
        const QString preco = FormatoBR::numero(ObVOItem.Vl_UnitTabela, QStringLiteral("00000.000"));
        // Code 0 is the library's answer for a failed call. An item that is neither product nor
        // service sends nothing and goes to the ladder with it.
        int codigoRetorno = 0;
        if (ObVOProduto.No_Tipo == TipoProdutos) {
            AguardarParaEnviarProximoComando();
            QString unidade = ObVOProduto.Cd_Unidade;
            unidade = BOModulo::FixaTamanhoVariavel(unidade, 2, QStringLiteral(" "), 0);
            codigoRetorno = biblioteca().VendeItemDepartamento(
                paraBiblioteca(codigo), paraBiblioteca(descricao), paraBiblioteca(tributacaoDaMercadoria(ObVOProduto)),
                paraBiblioteca(preco), paraBiblioteca(formatar(ObVOItem.Qt_Unidade, "0000.000")), "00,00", "00,00",
                "1", paraBiblioteca(unidade));
        } else if (ObVOProduto.No_Tipo == TipoServicos) {
            AguardarParaEnviarProximoComando();
            // A service goes with the company's ISS rate and "I", a whole quantity in four digits,
            // while goods go with three decimals and their own tax code.
            codigoRetorno = biblioteca().VendeItem(
                paraBiblioteca(codigo), paraBiblioteca(descricao),
                paraBiblioteca(textoAliquota(mObBOEmpresaUsuaria.ObVO().Tx_Iss)), "I",
                paraBiblioteca(formatar(ObVOItem.Qt_Unidade, "0000")), 3, paraBiblioteca(preco), "$", "00,00");
            // Tested before the ladder so that the cashier reads which rate is missing and where
            // it is set. For goods the same code gets the table text further down.
            if (codigoRetorno == -3)
                recusarAliquotaDeIss(mObBOEmpresaUsuaria.ObVO().Tx_Iss, membro);
        }
        aplicarRetorno(codigoRetorno, membro, Padrao | MenosTres);
        // The registration is confirmed first; the paper warning below is raised for an item that
        // is already on the coupon.
        conferirItemRegistrado();
        if (No_EstadoPapel() == Tp_EstadoPapelPoucoPapel)
            recusarSemCadeia(BobinaAcabando, membro, QStringLiteral("Bobina acabando"));
    });
}

void ImpressoraFiscal::VenderItemPP(int32_t Cd_Produto, const Currency& Qt_Unidade, const Currency& Vl_Unitario,
                                    const QString& Nm_Produto, const QString& Ds_Tributacao)
{
    noMembro("VenderItemPP", [&] {
        AguardarParaEnviarProximoComando();
        // The quantity in thousandths tells the two kinds apart: 2 becomes "2000", ends in "000"
        // and is sent as the whole number "2"; 2.5 becomes "2500" and is sent as a fraction, in
        // thousandths filled to seven places.
        const QString milesimos = (Qt_Unidade * Currency::deInteiro(1000)).paraTextoSql();
        const bool fracionaria = !milesimos.endsWith(QLatin1String("000"));
        const QString quantidade = fracionaria ? BOModulo::PStr(milesimos, 7, QStringLiteral("0"), QStringLiteral("E"))
                                               : numeroSimples(Qt_Unidade);
        aplicarRetorno(biblioteca().VendeItem(QByteArray::number(Cd_Produto), paraBiblioteca(Nm_Produto),
                                              paraBiblioteca(Ds_Tributacao), fracionaria ? "F" : "I",
                                              paraBiblioteca(quantidade), 3, paraBiblioteca(numeroSimples(Vl_Unitario)),
                                              "$", "00000000"),
                       "VenderItemPP", Padrao | MenosTres);
    });
}

void ImpressoraFiscal::CancelarVendaItemAnterior()
{
    comandar("CancelarVendaItemAnterior", &BibliotecaECF::CancelaItemAnterior);
}

void ImpressoraFiscal::CancelarVendaItemEspecifico(uint8_t No_Item)
{
    noMembro("CancelarVendaItemEspecifico", [&] {
        AguardarParaEnviarProximoComando();
        // The item number takes three digits: 7 goes as "007".
        aplicarRetorno(biblioteca().CancelaItemGenerico(paraBiblioteca(formatar(No_Item, "000"))),
                       "CancelarVendaItemEspecifico");
    });
}

// ---- closing, payment and cancellation -----------------------------------------

void ImpressoraFiscal::IniciarFechamentoDeCupom(const Currency& Vl_Desconto, const Currency& Vl_Acrescimo)
{
    noMembro("IniciarFechamentoDeCupom", [&] {
        QString tipo = QStringLiteral("A");
        QString valor = QStringLiteral("00000000000.00");
        // The printer takes one adjustment, so only the difference is sent: a discount of 5 with a
        // surcharge of 2 goes as "D" and "3.00". When the two are equal, a surcharge of zero is
        // sent.
        if (Vl_Desconto > Vl_Acrescimo) {
            tipo = QStringLiteral("D");
            valor = textoComPonto(Vl_Desconto - Vl_Acrescimo);
        } else if (Vl_Acrescimo > Vl_Desconto) {
            valor = textoComPonto(Vl_Acrescimo - Vl_Desconto);
        }
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().IniciaFechamentoCupom(paraBiblioteca(tipo), "$", paraBiblioteca(valor));
        // The pause is set before the code is judged, because aplicarRetorno may throw; the next
        // command then waits after a failed call as well. The other closing steps keep this order.
        adiarProximoComando(1);
        aplicarRetorno(codigo, "IniciarFechamentoDeCupom");
    });
}

bool ImpressoraFiscal::LancarRecebimento(const QString& Ds_FormaPagamento, const Currency& Vl_Pagamento)
{
    const char* membro = "LancarRecebimento";
    return noMembro(membro, [&] {
        // The amount goes as plain cents, so 12.50 is sent as "1250", and the name of the payment
        // form is cut to 16 characters.
        const QByteArray valor = QByteArray::number(static_cast<qlonglong>(TextosECF::centavos(Vl_Pagamento)));
        const QString forma = Modulo::semEspacos(Ds_FormaPagamento).left(16);
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().EfetuaFormaPagamento(paraBiblioteca(forma), valor);
        adiarProximoComando(1);
        // Caught ahead of the ladder, so the cashier is told that the payment form is not
        // programmed and does not get the general text.
        if (codigo == -24)
            throw Erro(ErroStatus, QStringLiteral("Forma de pagamento não programada"),
                       QStringLiteral(" -> %1.%2, ").arg(QLatin1String(m_classe), QLatin1String(membro)));
        aplicarRetorno(codigo, membro);
        // By now the payment has been registered. The caller must go on with the closing and not
        // send the payment again.
        if (No_EstadoPapel() == Tp_EstadoPapelPoucoPapel)
            recusarSemCadeia(BobinaAcabando, membro, QStringLiteral("Bobina acabando"));
        return true;
    });
}

Currency ImpressoraFiscal::ValorPagoCupom()
{
    return noMembro("ValorPagoCupom", [&] {
        QByteArray resposta(BibliotecaECF::TamanhoValor, ' ');
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().ValorPagoUltimoCupom(resposta);
        adiarProximoComando(1);
        // Adds -24 to the usual steps; the blank buffer is not read as a value when the call is
        // refused.
        aplicarRetorno(codigo, "ValorPagoCupom", Padrao | MenosVinteQuatro);
        return TextosECF::lerCentavos(resposta);
    });
}

bool ImpressoraFiscal::TerminarFechamentoDeCupom(QString& Ds_Mensagem)
{
    const char* membro = "TerminarFechamentoDeCupom";
    return noMembro(membro, [&] {
        // Cuts the caller's own string, so after the call it holds the message as it was sent.
        Ds_Mensagem.truncate(BibliotecaECF::MaximoMensagemFechamento);
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().TerminaFechamentoCupom(paraBiblioteca(Ds_Mensagem));
        adiarProximoComando(1);
        aplicarRetorno(codigo, membro);
        // The coupon is already closed here, so this error is about the roll and not about the
        // sale.
        if (No_EstadoPapel() == Tp_EstadoPapelPoucoPapel)
            recusarSemCadeia(BobinaAcabando, membro, QStringLiteral("Bobina acabando"));
        return true;
    });
}

bool ImpressoraFiscal::CancelarUltimoCupom()
{
    comandar("CancelarUltimoCupom", &BibliotecaECF::CancelaCupom);
    return true;
}

// ---- readings, reduction Z and checks ------------------------------------------

void ImpressoraFiscal::ImprimirLeituraX()
{
    noMembro("ImprimirLeituraX", [&] {
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().LeituraX();
        // A reading takes longer to print, so the next command is held back up to 15 seconds, set
        // ahead of the ladder as in the closing steps.
        adiarProximoComando(15);
        aplicarRetorno(codigo, "ImprimirLeituraX");
        conferirLeituraX();
    });
}

void ImpressoraFiscal::ImprimirReducaoZ()
{
    noMembro("ImprimirReducaoZ", [&] {
        AguardarParaEnviarProximoComando();
        // One reading of the station's clock serves both date and time. Two readings could fall on
        // either side of midnight and give a date and a time that do not belong together.
        const QDateTime agora = Relogio::atual().agora();
        aplicarRetorno(biblioteca().ReducaoZ(dataCurta(agora),
                                             paraBiblioteca(FormatoBR::data(agora, QStringLiteral("hh:nn:ss")))),
                       "ImprimirReducaoZ");
    });
}

void ImpressoraFiscal::ImprimirLeituraMemoriaFiscalPorContador(int32_t No_Inicial, int32_t No_Final)
{
    noMembro("ImprimirLeituraMemoriaFiscalPorContador", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().LeituraMemoriaFiscalReducao(paraBiblioteca(formatar(No_Inicial, "0000")),
                                                                paraBiblioteca(formatar(No_Final, "0000"))),
                       "ImprimirLeituraMemoriaFiscalPorContador");
    });
}

bool ImpressoraFiscal::VerificarSeEstaLigada()
{
    return noMembro("VerificarSeEstaLigada", [&] {
        AguardarParaEnviarProximoComando();
        // The answer is true or an error, never false: a printer that is off shows itself as one
        // of these codes, and the caller has to catch it.
        aplicarRetorno(biblioteca().VerificaImpressoraLigada(), "VerificarSeEstaLigada",
                       Zero | MenosQuatro | MenosCinco | MenosSeis);
        return true;
    });
}

void ImpressoraFiscal::ResetarImpressora()
{
    noMembro("ResetarImpressora", [&] {
        // The driver's own step runs ahead of the reset command, while the printer still holds the
        // state that the reset is about to change.
        antesDeResetar();
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().ResetaImpressora(), "ResetarImpressora");
    });
}

// ---- cash, vouchers and drawer ---------------------------------------------------

void ImpressoraFiscal::conferirExecucao(const char* membro)
{
    // The library can accept a command that the printer then does not carry out, so its status is
    // asked for as well. The open-coupon text is chosen by a further question to the printer.
    if (!TeveSucessoUltimoComando())
        recusar(membro, CupomFiscalEstaAberto()
                            ? QStringLiteral("Erro na execução do comando no ECF, existe Cupom Fiscal aberto")
                            : QStringLiteral("Erro na execução do comando no ECF"));
}

void ImpressoraFiscal::registrarDocumentoDeCaixa(const char* membro, bool sangria, const Currency& valor,
                                                 const std::function<int()>& enviar)
{
    noMembro(membro, [&] {
        AguardarParaEnviarProximoComando();
        const QDateTime emissao = Dt_HoraImpressora();
        // The number is read before the document exists, so its own is the next one: with the last
        // at 200, this one is logged as 201.
        const int32_t coo = No_Cupom() + 1;
        const int codigo = enviar();
        const QDateTime fim = Dt_UltimoDocumento();
        // The code and the execution are both judged before the row is written, so a refused
        // document leaves no log. The end time is asked for earlier, right after the command.
        aplicarRetorno(codigo, membro);
        conferirExecucao(membro);
        const int32_t gnf = No_ContadorGNF();
        const int32_t grg = No_ContadorGRG();
        // Exactly one of the two flags is true: a withdrawal sets the first and a supply the
        // second.
        ObBOECF().IncluirLogDocumentoEmitidoECF(diaDoDocumento(emissao), coo, gnf, grg, 0, ComprovanteNaoFiscalEnum, emissao, fim,
                                                sangria, !sangria, valor);
    });
}

namespace {
QString centavosEm13(const Currency& valor)
{
    // Thirteen digits of cents, without a separator: 12.50 becomes "0000000001250".
    return formatar(static_cast<double>(TextosECF::centavos(valor)), "0000000000000");
}
}  // namespace

void ImpressoraFiscal::SangrarCaixa(const Currency& Vl_Sangria)
{
    const QByteArray valor = paraBiblioteca(centavosEm13(Vl_Sangria));
    registrarDocumentoDeCaixa("SangrarCaixa", true, Vl_Sangria, [&] { return biblioteca().Sangria(valor); });
}

void ImpressoraFiscal::SuprirCaixa(const Currency& Vl_Suprimento, QString& Ds_Forma)
{
    const QString c = centavosEm13(Vl_Suprimento);
    // The supply command takes a comma where the withdrawal takes none, so the thirteen digits are
    // split after the eleventh: "0000000001250" becomes "00000000012,50".
    const QByteArray valor = paraBiblioteca(c.left(11) + QLatin1Char(',') + c.mid(11, 2));
    registrarDocumentoDeCaixa("SuprirCaixa", false, Vl_Suprimento, [&] {
        QByteArray forma = paraBiblioteca(Ds_Forma);
        const int codigo = biblioteca().Suprimento(valor, forma);
        // The payment form is given back as the library left it, before the code is judged by
        // registrarDocumentoDeCaixa.
        Ds_Forma = TextosECF::daBiblioteca(forma);
        return codigo;
    });
}

void ImpressoraFiscal::EmitirComprovanteNaoFiscalVinculadoParaUltimoCupom(QString& Ds_FormaPagamento,
                                                                          const QString& De_Texto)
{
    noMembro("EmitirComprovanteNaoFiscalVinculadoParaUltimoCupom", [&] {
        AguardarParaEnviarProximoComando();
        AbrirComprovanteNaoFiscalVinculadoUltimoCupom(Ds_FormaPagamento);
        // Has to follow the opening, which ends by setting the pause to 0; set any earlier, this
        // second would be lost.
        adiarProximoComando(1);
        AguardarParaEnviarProximoComando();
        UsarComprovanteNaoFiscalVinculado(De_Texto);
        adiarProximoComando(2);
        AguardarParaEnviarProximoComando();
        FecharComprovanteNaoFiscalVinculado();
    });
}

bool ImpressoraFiscal::AbrirComprovanteNaoFiscalVinculadoUltimoCupom(QString& Ds_FormaPagamento)
{
    return noMembro("AbrirComprovanteNaoFiscalVinculadoUltimoCupom", [&] {
        QByteArray forma = paraBiblioteca(Ds_FormaPagamento);
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().AbreComprovanteNaoFiscalVinculado(forma, "", "");
        Ds_FormaPagamento = TextosECF::daBiblioteca(forma);
        adiarProximoComando(0);
        // A refused opening answers false and raises nothing; the form's name has been read back
        // by then, whatever the answer.
        return aceito(codigo);
    });
}

bool ImpressoraFiscal::UsarComprovanteNaoFiscalVinculado(const QString& Ds_Texto)
{
    const char* membro = "UsarComprovanteNaoFiscalVinculado";
    return noMembro(membro, [&] {
        constexpr int Peca = BibliotecaECF::MaximoTextoVinculado;
        AguardarParaEnviarProximoComando();
        for (int n = 1;; ++n) {
            // One piece is sent even for an empty text, and a text that fills its pieces exactly
            // gets no empty one after them. The pieces are counted from 1, so piece n starts at (n
            // - 1) * Peca.
            const QString peca = Ds_Texto.mid((n - 1) * Peca, Peca);
            aplicarRetorno(biblioteca().UsaComprovanteNaoFiscalVinculado(paraBiblioteca(peca)), membro);
            // The piece count was a 16-bit integer.
            if (n * Peca > 32767)
                throw Erro::doRuntime(ErroNumero::Overflow);
            if (Ds_Texto.size() <= n * Peca)
                return true;
        }
    });
}

bool ImpressoraFiscal::UsarComprovanteNaoFiscalVinculadoTEF(QString& De_Texto)
{
    return noMembro("UsarComprovanteNaoFiscalVinculadoTEF", [&] {
        AguardarParaEnviarProximoComando();
        // Text beyond the limit is dropped and the caller's string is shortened with it. Unlike
        // UsarComprovanteNaoFiscalVinculado, nothing is split here, so longer texts must be
        // divided by the caller.
        De_Texto.truncate(BibliotecaECF::MaximoTextoVinculadoTEF);
        return aceito(biblioteca().UsaComprovanteNaoFiscalVinculadoTEF(paraBiblioteca(De_Texto)));
    });
}

bool ImpressoraFiscal::FecharComprovanteNaoFiscalVinculado()
{
    return noMembro("FecharComprovanteNaoFiscalVinculado", [&] {
        AguardarParaEnviarProximoComando();
        return aceito(biblioteca().FechaComprovanteNaoFiscalVinculado());
    });
}

void ImpressoraFiscal::AbrirGaveta()
{
    comandar("AbrirGaveta", &BibliotecaECF::AcionaGaveta);
}

bool ImpressoraFiscal::GavetaEstaAberta()
{
    return noMembro("GavetaEstaAberta", [&] {
        qint16 estado = 0;
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().VerificaEstadoGaveta(estado), "GavetaEstaAberta");
        // Zero is the open drawer, as Tp_EstadoGavetaAberta has it.
        return estado == 0;
    });
}

// ---- identity, counters, clock, totals and state --------------------------------

QString ImpressoraFiscal::No_SerieFabricacao()
{
    return noMembro("No_SerieFabricacao", [&] {
        QByteArray serie = consultar("No_SerieFabricacao", &BibliotecaECF::NumeroSerie,
                                     BibliotecaECF::TamanhoNumeroSerie);
        // Null characters are taken out one by one and the text is not cut at the first, so digits
        // that follow one are kept.
        return TextosECF::daBiblioteca(serie.replace('\0', QByteArray()));
    });
}

uint8_t ImpressoraFiscal::No_Filial()
{
    // The limits 0 to 255 match the uint8_t, here and in No_CheckOut and No_UltimoItemVendido.
    return static_cast<uint8_t>(
        consultarInteiro("No_Filial", &BibliotecaECF::NumeroLoja, BibliotecaECF::TamanhoContador4, 0, 255));
}

Tp_EstadoGavetaEnum ImpressoraFiscal::No_EstadoGaveta()
{
    return noMembro("No_EstadoGaveta", [&] {
        qint16 estado = 0;
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().VerificaEstadoGaveta(estado), "No_EstadoGaveta");
        // The cast does not test for the two named states; a caller that switches on the result
        // should allow for another number.
        return static_cast<Tp_EstadoGavetaEnum>(Variant(estado).paraByte());
    });
}

uint8_t ImpressoraFiscal::No_CheckOut()
{
    return static_cast<uint8_t>(
        consultarInteiro("No_CheckOut", &BibliotecaECF::NumeroCaixa, BibliotecaECF::TamanhoContador4, 0, 255));
}

Currency ImpressoraFiscal::Vl_TotalizadorNaoFiscal(QString& Ds_Totalizador)
{
    // The totalizer's name goes in and comes back through the same parameter, so pass a copy if
    // the original text is needed later.
    return consultarValorNomeado("Vl_TotalizadorNaoFiscal", &BibliotecaECF::ValorTotalizadorNaoFiscal,
                                 Ds_Totalizador);
}

Currency ImpressoraFiscal::Vl_FormaPagamento(QString& Ds_FormaPagamento)
{
    return consultarValorNomeado("Vl_FormaPagamento", &BibliotecaECF::ValorFormaPagamento, Ds_FormaPagamento);
}

Tp_ECFEnum ImpressoraFiscal::Ds_RetornoImpressora()
{
    return noMembro("Ds_RetornoImpressora", [&] {
        // A buffer of a single character, since the printer's type comes as one digit.
        QByteArray tipo(" ");
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().VerificaTipoImpressora(tipo), "Ds_RetornoImpressora");
        return static_cast<Tp_ECFEnum>(TextosECF::lerInteiro(tipo, 0, 255));
    });
}

Currency ImpressoraFiscal::Vl_Acrescimos()
{
    return consultarValor("Vl_Acrescimos", &BibliotecaECF::Acrescimos, BibliotecaECF::TamanhoValor);
}

QDateTime ImpressoraFiscal::Dt_Movimento()
{
    return noMembro("Dt_Movimento", [&] {
        const QByteArray data =
            consultar("Dt_Movimento", &BibliotecaECF::DataMovimento, BibliotecaECF::TamanhoData);
        // Six zeros mean that the printer has no movement date. They become the zero date, which
        // diaDoDocumento tests for, and are not sent to the date reader.
        return data == "000000" ? Data::zero() : TextosECF::lerData(data);
    });
}

// The printer's day holds the evening's documents past midnight; a printer
// with no day, the document's own.
QDateTime ImpressoraFiscal::diaDoDocumento(const QDateTime& emissao)
{
    // A report printed at 00:30 on the 6th, while the printer's movement is still that of the 5th,
    // is logged under the 5th.
    const QDateTime movimento = Dt_Movimento();
    return Data::ehZero(movimento) ? emissao : movimento;
}

QDateTime ImpressoraFiscal::Dt_HoraImpressora()
{
    return noMembro("Dt_HoraImpressora", [&] {
        QByteArray data(BibliotecaECF::TamanhoData, ' ');
        QByteArray hora(BibliotecaECF::TamanhoHora, ' ');
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().DataHoraImpressora(data, hora), "Dt_HoraImpressora");
        return TextosECF::lerDataHora(data, hora);
    });
}

bool ImpressoraFiscal::Ic_HorarioVerao()
{
    return noMembro("Ic_HorarioVerao", [&] { return temFlagFiscal("Ic_HorarioVerao", 4); });
}

uint8_t ImpressoraFiscal::No_UltimoItemVendido()
{
    return static_cast<uint8_t>(consultarInteiro("No_UltimoItemVendido", &BibliotecaECF::UltimoItemVendido,
                                                 BibliotecaECF::TamanhoContador4, 0, 255));
}

namespace {
constexpr int64_t MenorLong = INT32_MIN;
constexpr int64_t MaiorLong = INT32_MAX;
}  // namespace

int32_t ImpressoraFiscal::No_ContadorReducoes()
{
    // Answers the number after the printer's count, so callers that want the count itself take 1
    // off. The upper limit is one below the largest int32_t to leave room for that addition.
    return static_cast<int32_t>(consultarInteiro("No_ContadorReducoes", &BibliotecaECF::NumeroReducoes,
                                                 BibliotecaECF::TamanhoContador4, MenorLong, MaiorLong - 1) +
                                1);
}

int32_t ImpressoraFiscal::Qt_CuponsCancelados()
{
    return static_cast<int32_t>(consultarInteiro("Qt_CuponsCancelados", &BibliotecaECF::NumeroCuponsCancelados,
                                                 BibliotecaECF::TamanhoContador4, MenorLong, MaiorLong));
}

int32_t ImpressoraFiscal::Qt_OperacoesNaoFiscais()
{
    // The same library counter is read by No_ContadorGNF, which differs in treating -8 as an error
    // too.
    return static_cast<int32_t>(consultarInteiro("Qt_OperacoesNaoFiscais",
                                                 &BibliotecaECF::NumeroOperacoesNaoFiscais,
                                                 BibliotecaECF::TamanhoContador6, MenorLong, MaiorLong));
}

int32_t ImpressoraFiscal::No_Cupom()
{
    return static_cast<int32_t>(consultarInteiro("No_Cupom", &BibliotecaECF::NumeroCupom,
                                                 BibliotecaECF::TamanhoContador6, MenorLong, MaiorLong));
}

int32_t ImpressoraFiscal::No_ContadorGNF()
{
    return static_cast<int32_t>(consultarInteiro("No_ContadorGNF", &BibliotecaECF::NumeroOperacoesNaoFiscais,
                                                 BibliotecaECF::TamanhoContador6, MenorLong, MaiorLong,
                                                 Padrao | MenosOito));
}

Currency ImpressoraFiscal::Vl_Cancelamentos()
{
    return consultarValor("Vl_Cancelamentos", &BibliotecaECF::Cancelamentos, BibliotecaECF::TamanhoValor);
}

Currency ImpressoraFiscal::Vl_Descontos()
{
    return consultarValor("Vl_Descontos", &BibliotecaECF::Descontos, BibliotecaECF::TamanhoValor);
}

Currency ImpressoraFiscal::Vl_GTotal()
{
    // The grand total has a buffer size of its own, apart from that of the other values.
    return consultarValor("Vl_GTotal", &BibliotecaECF::GrandeTotal, BibliotecaECF::TamanhoGrandeTotal);
}

Currency ImpressoraFiscal::Vl_SubTotal()
{
    return consultarValor("Vl_SubTotal", &BibliotecaECF::SubTotal, BibliotecaECF::TamanhoValor);
}

Currency ImpressoraFiscal::Vl_Totalizador(No_TotalizadorECFEnum No_TipoTotalizador)
{
    return noMembro("Vl_Totalizador", [&] {
        const QByteArray resposta = consultar("Vl_Totalizador", &BibliotecaECF::VerificaTotalizadoresParciais,
                                              BibliotecaECF::TamanhoTotalizadoresParciais);
        // The positions count from 1, hence the inicio - 1 below. Fields of 14 digits follow one
        // another in each group: rate 3 starts at 29, and No_TotalizadorECFNaoInsidencia, 18, at
        // 225 + 14 = 239. The grand total starts at 407 and has 18 digits.
        const int n = No_TipoTotalizador;
        int inicio = 0;
        int tamanho = 14;
        if (n >= No_TotalizadorECF01 && n <= No_TotalizadorECF16)
            inicio = 1 + 14 * (n - 1);
        else if (n >= No_TotalizadorECFIsencao && n <= No_TotalizadorECFSubstituicao)
            inicio = 225 + 14 * (n - No_TotalizadorECFIsencao);
        else if (n == No_TotalizadorECFSangria || n == No_TotalizadorECFSuprimento)
            inicio = 379 + 14 * (n - No_TotalizadorECFSangria);
        else if (n == No_TotalizadorECFGrandeTotal)
            inicio = 407, tamanho = 18;
        else
            throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);
        return TextosECF::lerCentavos(resposta.mid(inicio - 1, tamanho));
    });
}

Tp_EstadoPapelEnum ImpressoraFiscal::No_EstadoPapel()
{
    return noMembro("No_EstadoPapel", [&] {
        qint16 ack = 0, papel = 0, st2 = 0;
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().VerificaEstadoImpressora(ack, papel, st2), "No_EstadoPapel",
                       MenosDois | MenosQuatro | MenosCinco | MenosVinteSete);
        // The end of the paper is tested first because both bits can be set: 192 means out of
        // paper, 64 to 127 low, and anything below 64 enough.
        if (papel >= 128)
            return Tp_EstadoPapelFimPapel;
        return papel >= 64 ? Tp_EstadoPapelPoucoPapel : Tp_EstadoPapelPapelSuficiente;
    });
}

void ImpressoraFiscal::VerificarindicesISS(VOMapaResumoECF& ObVOMapaResumoECF)
{
    noMembro("VerificarIndicesISS", [&] {
        const QByteArray indices = consultar("VerificarIndicesISS", &BibliotecaECF::VerificaIndiceAliquotasIss,
                                             BibliotecaECF::TamanhoIndicesIss);
        for (int k = 0; k < 16; ++k) {
            // Each entry takes three characters, two digits and one that is passed over. A reply
            // that begins with "02" sets the field Tp_T02 to ISS; an entry that reads as zero
            // names no rate and is skipped.
            const int64_t n = TextosECF::numeroInicial(indices.mid(3 * k, 2), 0, 255);
            if (n != 0)
                ObVOMapaResumoECF.definir(QStringLiteral("Tp_T%1").arg(n, 2, 10, QLatin1Char('0')),
                                          Variant(No_TotalizadorECFIss));
        }
    });
}

// ---------------------------------------------------------------- TEF vouchers

BOSistema& ImpressoraFiscal::sistemaDoDriver() const
{
    // Turns a missing system object into a catchable error at the point of use, before a null
    // pointer is followed.
    if (!m_sistema)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_sistema;
}

const VOSistema& ImpressoraFiscal::ajustes() const
{
    return sistemaDoDriver().ObVO();
}

bool ImpressoraFiscal::AbrirOuUsarRelatorioGerencialTEF(QString& Ds_Texto)
{
    return noMembro("AbrirOuUsarRelatorioGerencialTEF", [&] {
        Relogio::atual().cederInterface();
        // An empty text is replaced by five blanks, so the command has something to print. With
        // the setting on, a line break is then added to the text.
        if (Ds_Texto.isEmpty())
            Ds_Texto = QString(5, QLatin1Char(' '));
        if (ajustes().Ic_ImprimirCrLfFinalLinhaComprovanteTEF == sim)
            Ds_Texto += QStringLiteral("\r\n");
        AguardarParaEnviarProximoComando();
        QByteArray texto = paraBiblioteca(Ds_Texto);
        const int codigo = biblioteca().RelatorioGerencialTEF(texto);
        // The caller's string comes back changed, by the additions above and by the library.
        // Anyone printing the same text again, as for a second copy, has to pass a copy of it.
        Ds_Texto = TextosECF::daBiblioteca(texto);
        return aceito(codigo);
    });
}

bool ImpressoraFiscal::FecharRelatorioGerencial()
{
    return noMembro("FecharRelatorioGerencial", [&] {
        AguardarParaEnviarProximoComando();
        return aceito(biblioteca().FechaRelatorioGerencial());
    });
}

int32_t ImpressoraFiscal::No_ContadorCDC()
{
    // A counter of four digits, hence the buffer of 4 and the limit of 9999.
    return static_cast<int32_t>(
        consultarInteiro("No_ContadorCDC", &BibliotecaECF::ContadorComprovantesCreditoMFD, 4, 0, 9999,
                         Padrao | MenosOito));
}

namespace {

// The texts of one copy of a voucher, group by group ("029", "715", "713",
// "711") as far as the setting prints them. A line's text drops its first
// eleven characters and its last (the field's prefix and quotes); a line of
// 12 characters or fewer has none. The first line with text of each group
// but "029" is set apart by four empty lines.
QStringList textosDoComprovante(const QStringList& linhas, TipoRegistroImpressaoTEFEnum tipo)
{
    QStringList textos;
    for (const QString& grupo : {QStringLiteral("029"), QStringLiteral("715"), QStringLiteral("713"),
                                QStringLiteral("711")}) {
        const bool imprime = tipo == Todos || (tipo == TipoRegistro029 && grupo == QLatin1String("029"))
                             || (tipo == TipoRegistro7xx && grupo != QLatin1String("029"));
        if (!imprime)
            continue;
        bool primeira = true;
        for (const QString& linha : linhas) {
            if (!linha.startsWith(grupo))
                continue;
            if (linha.size() <= 12) {
                textos << QString();
                continue;
            }
            // In 029-001 = "ABC" the first eleven characters end with the opening quote and the
            // line has 15, so 15 - 12 = 3 characters are taken: ABC.
            QString texto = linha.mid(11, linha.size() - 12);
            if (primeira && grupo != QLatin1String("029")) {
                texto = QStringLiteral("\r\n\r\n\r\n\r\n") + texto;
                primeira = false;
            }
            textos << texto;
        }
    }
    return textos;
}

// The 336 blanks are seven lines of 48 columns, printed between two copies of a voucher.
const QString intervaloEntreVias(336, QLatin1Char(' '));

}  // namespace

bool ImpressoraFiscal::ImprimirComprovanteTEF(const QStringList& Co_Linhas, uint8_t Qt_Vias,
                                              bool Ic_ImprimirLeituraXAntes, QString& Nm_FormaPagamento)
{
    // The two printing members answer with a number: 1 printed, 2 the operator gave up, 3 the
    // operator wants to try again, 0 not printed for another reason. Here 1 becomes true, and 0
    // and 2 become false.
    return noMembro("ImprimirComprovanteTEF", [&] {
        if (!Ic_ImprimirLeituraXAntes) {
            // The linked voucher is tried once. If the operator asks for another attempt, the
            // voucher goes out as a management report, and it is that form which is repeated.
            const int resultado = ImprimirComprovanteTEFVinculado(Co_Linhas, Qt_Vias, Nm_FormaPagamento);
            if (resultado != 3)
                return resultado == 1;
        }
        int resultado = 0;
        // Ends when the operator stops answering yes, or when the result is no longer a request to
        // repeat; there is no limit on the attempts.
        do
            resultado = ImprimirComprovanteTEFNaoVinculado(Co_Linhas, Qt_Vias);
        while (resultado == 3);
        return resultado == 1;
    });
}

int ImpressoraFiscal::perguntarSeImprimeDeNovo(bool naoResponde)
{
    // When the caller already knows that the printer does not respond, it is not asked about its
    // paper, since that question could fail as well.
    const bool semPapel = !naoResponde && No_EstadoPapel() == Tp_EstadoPapelFimPapel;
    const QString texto = semPapel ? QStringLiteral("Impressora sem papel. Tentar imprimir novamente?")
                                   : QStringLiteral("Impressora nao responde. Tentar imprimir novamente?");
    return CaixaMensagem::atual().mostrar(texto, QStringLiteral("Erro na impressao do comprovante TEF"), vbYesNo,
                                          vbQuestion)
                   == vbYes
               ? 3
               : 2;
}

void ImpressoraFiscal::registrarFalhaDoComprovante(const char* membro, bool mostrar)
{
    // Works from the exception being handled, so it can be called only from inside a catch block.
    const Erro e = Erro::atual();
    BOModulo::GravaLogEMostraErro(e.numero(), e.descricao(),
                                  e.fonte() + QStringLiteral(", %1.%2").arg(QLatin1String(m_classe), QLatin1String(membro)),
                                  QLatin1String(membro), mostrar, BOModulo::NomeBiblioteca + QStringLiteral(".log"),
                                  Variant());
}

int ImpressoraFiscal::ImprimirComprovanteTEFVinculado(const QStringList& Co_Linhas, uint8_t Qt_Vias,
                                                      QString& Nm_FormaPagamento)
{
    // Zero means that nothing has been decided yet, and the loop over the copies runs on while it
    // holds. It is also what remains when the opening is refused or something throws.
    int resultado = 0;
    try {
        // The record is loaded before the voucher is opened, so a database failure does not leave
        // a voucher half printed.
        BOECF& registro = ObBOECF();
        Relogio::atual().cederInterface();
        if (AbrirComprovanteNaoFiscalVinculadoUltimoCupom(Nm_FormaPagamento)) {
            const QDateTime emissao = Dt_HoraImpressora();
            // Taken after the opening, so it is the voucher's own number and needs no 1 added.
            const int32_t coo = No_Cupom();
            const QStringList textos = textosDoComprovante(Co_Linhas, ajustes().No_TipoRegistroImpressaoTEF);
            // Takes the text by value because AbrirOuUsarRelatorioGerencialTEF writes into its
            // argument; the list must stay intact for the next copy. A line counts as printed when
            // it was accepted and there is still paper afterwards.
            const auto enviar = [&](QString texto) {
                return AbrirOuUsarRelatorioGerencialTEF(texto) && No_EstadoPapel() != Tp_EstadoPapelFimPapel;
            };
            for (int via = 1; via <= Qt_Vias && resultado == 0; ++via) {
                for (const QString& texto : textos) {
                    // An empty line of the voucher goes out as a full row of blanks, so it still
                    // takes up its line on the paper.
                    if (!enviar(texto.isEmpty() ? QString(Qt_Colunas(), QLatin1Char(' ')) : texto)) {
                        resultado = perguntarSeImprimeDeNovo(false);
                        break;
                    }
                }
                // The gap is printed between copies and not after the last one.
                if (resultado == 0 && via < Qt_Vias) {
                    if (!enviar(intervaloEntreVias))
                        resultado = perguntarSeImprimeDeNovo(true);
                    adiarProximoComando(0);
                }
            }
            if (resultado == 0) {
                const QDateTime fim = Dt_UltimoDocumento();
                // The credit-voucher counter is filled in and the management-report counter is 0,
                // the reverse of the other printing member. The result becomes 1 only after the
                // row is stored, so a failure in the log leaves the voucher counted as not
                // printed.
                registro.IncluirLogDocumentoEmitidoECF(diaDoDocumento(emissao), coo, No_ContadorGNF(), 0, No_ContadorCDC(),
                                                       ComprovanteCreditoOuDebitoEnum, emissao, fim, false, false,
                                                       Currency());
                resultado = 1;
            }
        }
    } catch (...) {
        registrarFalhaDoComprovante("ImprimirComprovanteTEFVinculado", false);
    }
    // Runs on every way out, also after a refusal or an exception, and closes the voucher before
    // the card mode ends. Each step hides its own failure, so the result already reached is the
    // one returned.
    semPropagarFalha([&] { FecharComprovanteNaoFiscalVinculado(); });
    semPropagarFalha([&] { biblioteca().FinalizaModoTEF(); });
    return resultado;
}

int ImpressoraFiscal::ImprimirComprovanteTEFNaoVinculado(const QStringList& Co_Linhas, uint8_t Qt_Vias)
{
    int resultado = 0;
    // Tells whether a voucher line was sent. With no line to print it stays false, nothing is
    // logged and the result stays 0.
    bool imprimiu = false;
    try {
        BOECF& registro = ObBOECF();
        // Closes a report that an earlier attempt may have left open, so the new one starts on its
        // own; the answer does not matter here.
        FecharRelatorioGerencial();
        QString abertura(Qt_Colunas(), QLatin1Char(' '));
        AbrirOuUsarRelatorioGerencialTEF(abertura);
        const QDateTime emissao = Dt_HoraImpressora();
        const int32_t coo = No_Cupom();
        const QStringList textos = textosDoComprovante(Co_Linhas, ajustes().No_TipoRegistroImpressaoTEF);
        Relogio& relogio = Relogio::atual();
        for (int via = 1; via <= Qt_Vias && resultado == 0; ++via) {
            // Copied for each turn because the printing call changes its argument, and the next
            // copy of the voucher needs the texts as they were.
            for (QString texto : textos) {
                relogio.cederInterface();
                // Set before the line is sent, so an attempt that fails on the very first line
                // still has its report closed at the end.
                imprimiu = true;
                if (!AbrirOuUsarRelatorioGerencialTEF(texto) || No_EstadoPapel() == Tp_EstadoPapelFimPapel) {
                    relogio.cederInterface();
                    resultado = perguntarSeImprimeDeNovo(false);
                    relogio.cederInterface();
                    break;
                }
            }
            if (resultado == 0 && via < Qt_Vias) {
                QString intervalo = intervaloEntreVias;
                if (!AbrirOuUsarRelatorioGerencialTEF(intervalo))
                    resultado = perguntarSeImprimeDeNovo(true);
                // A longer pause than in the linked voucher, where the next copy may follow at
                // once.
                adiarProximoComando(5);
            }
        }
        if (resultado == 0 && imprimiu) {
            const QDateTime fim = Dt_UltimoDocumento();
            registro.IncluirLogDocumentoEmitidoECF(diaDoDocumento(emissao), coo, No_ContadorGNF(), No_ContadorGRG(), 0,
                                                   RelatorioGerencialEnum, emissao, fim, false, false, Currency());
            resultado = 1;
        }
    } catch (...) {
        // Here the failure is also shown to the operator, while the linked voucher's goes to the
        // log alone.
        registrarFalhaDoComprovante("ImprimirComprovanteTEFNaoVinculado", true);
    }
    if (imprimiu)
        semPropagarFalha([&] { FecharRelatorioGerencial(); });
    // Ends the card mode after the report is closed, on every way out, without letting a failure
    // hide the result.
    semPropagarFalha([&] { biblioteca().FinalizaModoTEF(); });
    return resultado;
}
