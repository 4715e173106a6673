/*
 * Moves the program's settings between the system record and a settings file in the program
 * folder. One table of rows drives both directions: saving turns each property into text,
 * enciphers it where the row says so, checks its length and sets it in the file held in memory,
 * which is written at the end; loading reads, deciphers, converts and sets the property. The
 * server name is the exception and lives in a small file of its own. The record must already name
 * its settings file before either call, and the enciphered rows need a cipher component in place.
 */
#include "DALSistema.h"

#include "ArquivoIni.h"
#include "Caminhos.h"
#include "CapturaErro.h"
#include "ComponenteCifra.h"
#include "Criptografia.h"
#include "DALModulo.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QFile>

// How a setting is written in the settings file.
enum class Forma { Texto, Int32, Int16, Byte, Booleano, Data, Servidor };
// Which cipher a setting goes through: the store's own members, the
// Criptografia module, or the store's own with plain text accepted when the
// cipher refuses the stored text.
enum class Cifra { Nao, Propria, Modulo, PropriaOuTextoClaro };

// The section and key place the value in the file, and the key also names the property. Renaming
// one would ask the record for another property and leave the value stored under the old key
// unread.
struct DALSistema::Linha {
    const char* secao;
    const char* chave;
    Forma forma;
    Cifra cifra;
};

namespace {

using F = Forma;
using C = Cifra;

// The stored settings in the order they are written and read. Each key is
// the name of the record's property; "Source" marks where the server file
// is written and read.
constexpr DALSistema::Linha linhas[] = {
    {"Software", "Nm_Desenvolvedor", F::Texto, C::Propria},
    {"Software", "Cd_CnpjDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Cd_IEstDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Cd_IMunicipalDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Nm_PAFECF", F::Texto, C::Propria},
    {"Software", "Ds_VersaoPAFECF", F::Texto, C::Propria},
    {"Software", "Ds_Md5PAFECF", F::Texto, C::Propria},
    {"Software", "Ds_Laudo", F::Texto, C::Propria},
    {"Software", "Ds_EnderecoDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Ds_TelefoneDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Nm_ContatoDesenvolvedor", F::Texto, C::Propria},
    {"Software", "Nm_ComercialSoftware", F::Texto, C::Propria},
    {"Software", "Nm_PrincipalExecutavel", F::Texto, C::Propria},
    {"Software", "Nm_VODll", F::Texto, C::Propria},
    {"Software", "Nm_DALDll", F::Texto, C::Propria},
    {"Software", "Nm_BODll", F::Texto, C::Propria},
    {"Software", "Nm_BPDll", F::Texto, C::Propria},
    {"Software", "Nm_RLDll", F::Texto, C::Propria},
    {"Software", "Nm_Varnelo", F::Texto, C::Propria},
    {"Software", "Nm_Hidrax", F::Texto, C::Propria},
    {"Software", "Ds_MD5VODll", F::Texto, C::Propria},
    {"Software", "Ds_MD5DALDll", F::Texto, C::Propria},
    {"Software", "Ds_MD5BODll", F::Texto, C::Propria},
    {"Software", "Ds_MD5BPDll", F::Texto, C::Propria},
    {"Software", "Ds_MD5RLDll", F::Texto, C::Propria},
    {"Software", "Ds_MD5Varnelo", F::Texto, C::Propria},
    {"Software", "Ds_MD5Hidrax", F::Texto, C::Propria},
    {"EmpresaUsuaria", "Cd_PessoaUsuaria", F::Int32, C::Nao},
    {"EmpresaUsuaria", "Ic_GravarLog", F::Booleano, C::Nao},
    {"Persistencia", "Cursor", F::Int32, C::Nao},
    {"Persistencia", "LockType", F::Int32, C::Nao},
    {"Persistencia", "Source", F::Servidor, C::Nao},
    {"Persistencia", "Nm_BancoDeDados", F::Texto, C::Nao},
    {"Persistencia", "Provider", F::Texto, C::Nao},
    {"Persistencia", "Ds_PathArquivos", F::Texto, C::Nao},
    {"Persistencia", "Cd_BD", F::Int32, C::Nao},
    {"Persistencia", "Nm_DllDAL", F::Int32, C::Nao},
    {"Persistencia", "Ds_FormatoData", F::Texto, C::Nao},
    {"Persistencia", "Nm_UsuarioBD", F::Texto, C::Nao},
    {"Persistencia", "Ds_SenhaDB", F::Texto, C::Propria},
    {"Inventario", "Ds_SenhaProtecaoInventario", F::Texto, C::Propria},
    {"Usuario", "Ds_SenhaInicialUsuario", F::Texto, C::Propria},
    {"Backup", "Ds_PathBkpLocal", F::Texto, C::Nao},
    {"Backup", "Ds_PathBkpEspelho", F::Texto, C::Nao},
    {"Backup", "Ic_CompactarEspelhamentoBkp", F::Booleano, C::Nao},
    {"Backup", "Dt_UltimoBackupCompleto", F::Data, C::Nao},
    {"Backup", "Dt_UltimoEspelhamentoBkp", F::Data, C::Nao},
    {"ECF", "No_PortaECF", F::Int32, C::Modulo},
    {"ECF", "No_Ecf", F::Byte, C::Modulo},
    {"ECF", "Qt_LinhasECFAposStatusPoucoPapel", F::Int16, C::Nao},
    {"Venda", "No_TipoInterface", F::Byte, C::Nao},
    {"Venda", "Ic_PararNaQuantidade", F::Int32, C::Nao},
    {"Venda", "Ic_EnterAutomaticoVendaItem", F::Int32, C::Nao},
    {"Venda", "Qt_MaximaRecebimentoPorSangria", F::Int16, C::Nao},
    {"Venda", "Cd_ZAV", F::Int32, C::Nao},
    {"ConsultaCheque", "Tp_ConsultaCredCliente", F::Int32, C::Nao},
    {"ConsultaCheque", "No_Maquina", F::Int16, C::Nao},
    {"ConsultaCheque", "No_IP", F::Texto, C::Nao},
    {"ConsultaCheque", "No_PortaSocket", F::Int16, C::Nao},
    {"ConsultaCheque", "Ds_Login", F::Texto, C::Nao},
    {"ConsultaCheque", "Ds_Senha", F::Texto, C::PropriaOuTextoClaro},
    {"ConsultaCheque", "Qt_TimeOut", F::Int16, C::Nao},
    {"ConsultaCheque", "Nm_ProvedorCheck1", F::Texto, C::Nao},
    {"ConsultaCheque", "No_SerieConsultaCheque1", F::Texto, C::Nao},
    {"ConsultaCheque", "Tp_ConsultaCredCliente2", F::Int32, C::Nao},
    {"ConsultaCheque", "No_Maquina2", F::Int16, C::Nao},
    {"ConsultaCheque", "No_IP2", F::Texto, C::Nao},
    {"ConsultaCheque", "No_PortaSocket2", F::Int16, C::Nao},
    {"ConsultaCheque", "Ds_Login2", F::Texto, C::Nao},
    {"ConsultaCheque", "Ds_Senha2", F::Texto, C::PropriaOuTextoClaro},
    {"ConsultaCheque", "Qt_TimeOut2", F::Int16, C::Nao},
    {"ConsultaCheque", "Nm_ProvedorCheck2", F::Texto, C::Nao},
    {"ConsultaCheque", "No_SerieConsultaCheque2", F::Texto, C::Nao},
    {"ConsultaCheque", "No_SerieVolumeC", F::Texto, C::Nao},
    {"ImpressoraNF", "Nm_ImpressoraNF", F::Texto, C::Nao},
    {"ImpressoraNF", "Nm_DriverImpressoraNF", F::Texto, C::Nao},
    {"ImpressoraNF", "Nm_PortaImpressoraNF", F::Texto, C::Nao},
    {"ImpressoraNF", "Nm_FonteImpressoraNF", F::Texto, C::Nao},
    {"ImpressoraNF", "Qt_TamanhoFonteImpressoraNF", F::Byte, C::Nao},
    {"ImpressoraNF", "Qt_MargemTopoNF", F::Byte, C::Nao},
    {"ImpressoraNF", "Qt_MargemEsquerdaNF", F::Byte, C::Nao},
    {"ImpressoraNF", "Qt_AlturaPapelNF", F::Int16, C::Nao},
    {"ImpressoraNF", "Qt_LarguraPapelNF", F::Int16, C::Nao},
    {"ImpressoraNF", "Ic_SolicitarInsercaoDePapelImpressoraNF", F::Booleano, C::Nao},
    {"ImpressoraBoleta", "Nm_ImpressoraBoleta", F::Texto, C::Nao},
    {"ImpressoraBoleta", "Nm_DriverImpressoraBoleta", F::Texto, C::Nao},
    {"ImpressoraBoleta", "Nm_PortaImpressoraBoleta", F::Texto, C::Nao},
    {"ImpressoraBoleta", "Nm_FonteImpressoraBoleta", F::Texto, C::Nao},
    {"ImpressoraBoleta", "Qt_TamanhoFonteImpressoraBoleta", F::Byte, C::Nao},
    {"ImpressoraBoleta", "Qt_MargemTopoBoleta", F::Byte, C::Nao},
    {"ImpressoraBoleta", "Qt_MargemEsquerdaBoleta", F::Byte, C::Nao},
    {"ImpressoraBoleta", "Qt_AlturaPapelBoleta", F::Int16, C::Nao},
    {"ImpressoraBoleta", "Qt_LarguraPapelBoleta", F::Int16, C::Nao},
    {"ImpressoraDoc", "Nm_FonteImpressoraDoc", F::Texto, C::Nao},
    {"ImpressoraDoc", "Ic_ItalicoFonteImpressoraDoc", F::Byte, C::Nao},
    {"ImpressoraCheque", "Nm_ImpressoraCheque", F::Texto, C::Nao},
    {"ImpressoraCheque", "Nm_DriverImpressoraCheque", F::Texto, C::Nao},
    {"ImpressoraCheque", "Nm_PortaImpressoraCheque", F::Texto, C::Nao},
    {"ImpressoraCheque", "Nm_FonteImpressoraCheque", F::Texto, C::Nao},
    {"ImpressoraCheque", "Qt_TamanhoFonteImpressoraCheque", F::Byte, C::Nao},
    {"ImpressoraCheque", "Qt_MargemTopoCheque", F::Byte, C::Nao},
    {"ImpressoraCheque", "Qt_MargemEsquerdaCheque", F::Byte, C::Nao},
    {"ImpressoraCheque", "Cd_BancoPadraoEmissaoCheque", F::Int32, C::Nao},
    {"Aparencia", "No_CorFrameSuperior", F::Int32, C::Nao},
    {"Aparencia", "Nm_ArquivoFrameSuperior", F::Texto, C::Nao},
    {"Aparencia", "No_CorRealceFoco", F::Int32, C::Nao},
    {"Aparencia", "Nm_ArquivoFrameLateral", F::Texto, C::Nao},
    {"Aparencia", "No_CorFundo", F::Int32, C::Nao},
    {"Aparencia", "Nm_ArquivoFundoTelaPrincipal", F::Texto, C::Nao},
    {"Aparencia", "Nm_ArquivoFundoTelasFilhas", F::Texto, C::Nao},
    {"TEF", "No_ViasTEF", F::Byte, C::Nao},
    {"TEF", "Ic_TemTEF", F::Byte, C::Nao},
    {"TEF", "Ic_GravarLogTEF", F::Int32, C::Nao},
    {"TEF", "Ds_FormaPagamentoTEF", F::Texto, C::Nao},
    {"TEF", "Ic_ImprimirCrLfFinalLinhaComprovanteTEF", F::Int32, C::Nao},
    {"TEF", "No_TipoRegistroImpressaoTEF", F::Int32, C::Nao},
    {"TEF", "Qt_SegundosEsperaGerenciadorCartao", F::Int16, C::Nao},
    {"TecBan", "No_ViasTecBan", F::Byte, C::Nao},
    {"TecBan", "Ic_TemTecBan", F::Byte, C::Nao},
    {"TecBan", "Ic_GravarLogTecBan", F::Int32, C::Nao},
    {"TecBan", "Ds_FormaPagamentoTecban", F::Texto, C::Nao},
    {"GMT", "No_PortaGMT", F::Int32, C::Nao},
    {"LeitorCmc7", "Cd_InterfaceCMC7", F::Int32, C::Nao},
    {"LeitorCmc7", "No_BitDadosCMC7", F::Byte, C::Nao},
    {"LeitorCmc7", "No_BitParadaCMC7", F::Byte, C::Nao},
    {"LeitorCmc7", "No_ControleFluxoCMC7", F::Int32, C::Nao},
    {"LeitorCmc7", "No_ParidadeCMC7", F::Int32, C::Nao},
    {"LeitorCmc7", "No_PortaCMC7", F::Int32, C::Nao},
    {"LeitorCmc7", "Qt_VelocidadeCMC7", F::Int32, C::Nao},
};

// Latin-1 is enough, as the names in the table are plain ASCII.
QString nome(const char* texto)
{
    return QString::fromLatin1(texto);
}

// This text only fills the server's place in the settings file; carregarLinha never reads it back.
const QString marcaDoServidor = QStringLiteral("veja arquivo source");

QString arquivoNaPasta(const QString& nome)
{
    return Caminhos::juntar(Caminhos::pastaPrograma(), nome);
}

QString arquivoDoServidor()
{
    // The server file has no extension and bears the same name as its key in the table.
    return arquivoNaPasta(QStringLiteral("Source"));
}

// A text that does not convert fails with 13, a number that does not fit the
// form with 6.
Variant valorDaForma(const QString& texto, Forma forma)
{
    // Consultar treats the two failures differently: "abc" for an Int32 row raises 13 and is
    // passed over, while "300" for a Byte row raises 6 and ends the load.
    const Variant t(texto);
    switch (forma) {
    case Forma::Int32: return t.paraLong();
    case Forma::Int16: return t.paraInteger();
    case Forma::Byte: return t.paraByte();
    case Forma::Booleano: return t.paraBoolean();
    case Forma::Data: return t.paraData();
    // Text goes back unconverted. A server row does not get this far, since carregarLinha returns
    // before converting it.
    case Forma::Texto: case Forma::Servidor: break;
    }
    return t;
}

// The settings file as a whole, before any setting is touched: one that
// cannot be read, or holds what no text file does, stops the call with the
// record as it was.
void recusarArquivo(const ArquivoIni& ini, ArquivoIni::Estado estado, const QString& consequencia)
{
    // Two states stop the call, and any other passes. The last part of the message is the
    // caller's, because saving and loading leave different things undone.
    if (estado == ArquivoIni::Estado::Ilegivel)
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("Não foi possível ler o arquivo de configurações %1 (%2); %3")
                       .arg(ini.caminho(), ini.motivo(), consequencia));
    if (estado == ArquivoIni::Estado::Corrompido)
        throw Erro(ErroNumero::AcessoAoCaminho,
                   QStringLiteral("O arquivo de configurações %1 está corrompido (%2): corrija-o ou remova-o; %3")
                       .arg(ini.caminho(), ini.motivo(), consequencia));
}

ArquivoIni arquivoDeConfiguracoes(const VOSistema& vo, const QString& consequencia)
{
    // The file name comes from the record and is not itself a row of the table, so a load cannot
    // switch to another file halfway.
    ArquivoIni ini(arquivoNaPasta(vo.Nm_ArquivoIni));
    recusarArquivo(ini, ini.carregar(), consequencia);
    return ini;
}

void gravarArquivo(ArquivoIni& ini)
{
    // The rows are only in memory until this write, so a failure here has to be raised or the
    // caller would take the settings for saved.
    if (!ini.salvar())
        throw Erro(ErroNumero::AcessoAoCaminho, QStringLiteral("Não foi possível gravar o arquivo de configurações %1 (%2)")
                                                    .arg(ini.caminho(), ini.motivo()));
}

// A value the next load could not read back whole (it keeps 254 characters)
// is refused instead of being lost there; an enciphered one would even stop
// that load.
void conferirTamanho(const DALSistema::Linha& linha, const QString& texto)
{
    // The text is measured trimmed because LerRegistro trims it on the way back. With the limit of
    // 254, a text of 254 characters passes and one of 255 is refused, while 254 characters and a
    // trailing blank still pass.
    if (texto.trimmed().size() > ArquivoIni::limitePerfil)
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O valor de %1/%2 não cabe no arquivo de configurações (%3 caracteres, máximo %4)")
                       .arg(QLatin1String(linha.secao), QLatin1String(linha.chave))
                       .arg(texto.trimmed().size())
                       .arg(ArquivoIni::limitePerfil));
}

}  // namespace

// The object starts with a record and a cipher component of its own; both can be replaced through
// the setters.
DALSistema::DALSistema() : m_vo(std::make_shared<VOSistema>()), m_crypt(std::make_shared<ComponenteCifra>())
{
    protegerMembro(errosQuintor(), "DALSistema", "Class_Initialize", [] {
        QFile antigo(arquivoNaPasta(QStringLiteral("Vexo.txt")));
        // Having no such file is the normal case and passes quietly; one that exists but cannot be
        // removed is an error.
        if (antigo.exists() && !antigo.remove())
            throw Erro(ErroNumero::AcessoAoCaminho,
                       QStringLiteral("Não foi possível remover %1 (%2)").arg(antigo.fileName(), antigo.errorString()));
    });
}

DALSistema::~DALSistema() = default;

VOSistema& DALSistema::ObVO()
{
    // A null record given to setObVO is replaced here by a new one with default values, so the
    // reference returned is always valid.
    if (!m_vo)
        m_vo = std::make_shared<VOSistema>();
    return *m_vo;
}

std::shared_ptr<VOSistema> DALSistema::ObVOCompartilhado()
{
    // Called for its effect: it makes sure a record exists, as m_vo alone could be shared while
    // null.
    ObVO();
    return m_vo;
}

void DALSistema::setObVO(std::shared_ptr<VOSistema> vo)
{
    // Null is accepted and amounts to a reset, since the next ObVO() creates a new record.
    m_vo = std::move(vo);
}

void DALSistema::setObCrypt(std::shared_ptr<ComponenteCifra> componente)
{
    m_crypt = std::move(componente);
}

ComponenteCifra& DALSistema::componente() const
{
    // Unlike the record, a missing cipher component is not created anew. Setting a null one raises
    // no error until the first text has to go through it.
    if (!m_crypt)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    return *m_crypt;
}

QString DALSistema::Encriptar(QString& entrada)
{
    // An empty text is enciphered as one blank, and the caller's own variable is changed with it.
    // salvarLinha passes a local copy, so the record's property stays empty.
    if (entrada.isEmpty())
        entrada = QStringLiteral(" ");
    return Criptografia::cifrarCom(componente(), entrada);
}

QString DALSistema::Desencriptar(QString& entrada)
{
    return Criptografia::decifrarCom(componente(), entrada);
}

QString DALSistema::LerRegistro(const ArquivoIni& ini, const char* secao, const char* chave)
{
    return protegerMembro(errosQuintor(), "DALSistema", "LerRegistro", [&] {
        // A missing key, an empty value and a blank one all end up as the same empty text; " 5 "
        // becomes "5".
        const QString texto = ini.ler(nome(secao), nome(chave)).value_or(QString()).trimmed();
        // This error is a signal to Consultar, which skips the row and lets the property keep its
        // value. Returning the empty text would overwrite the property instead.
        if (texto.isEmpty())
            throw Erro::doRuntime(ErroNumero::TipoIncompativel, QStringLiteral("LerRegistro"));
        return texto;
    });
}

Variant DALSistema::GravarRegistro(ArquivoIni& ini, const char* secao, const char* chave, const QString& valor)
{
    // This changes the file in memory only; nothing reaches the disk until salvar() is called on
    // it.
    return protegerMembro(errosQuintor(), "DALSistema", "GravarRegistro",
                          [&] { return Variant(ini.definir(nome(secao), nome(chave), valor)); });
}

void DALSistema::salvarLinha(ArquivoIni& ini, const Linha& linha)
{
    if (linha.forma == Forma::Servidor) {
        // The server name is written straight to its own file, ahead of the settings file, so it
        // stays written even if a later row fails.
        DALModulo::GravaLinhaArquivoTexto(arquivoDoServidor(), ObVO().ServidorBdPadrao);
        GravarRegistro(ini, linha.secao, linha.chave, marcaDoServidor);
        return;
    }
    // Numbers in decimal, booleans as True/False, dates in the general form
    // (no time at midnight, no date on the zero date, whole seconds).
    QString texto = ObVO().obter(nome(linha.chave)).paraString();
    // The cipher must be the one decifrar picks for the same row. Both kinds of own cipher are
    // enciphered here, so a password that was read as plain text is stored enciphered by the next
    // save.
    if (linha.cifra == Cifra::Modulo)
        texto = Criptografia::Encriptar(texto);
    else if (linha.cifra != Cifra::Nao)
        texto = Encriptar(texto);
    // The length is checked after the cipher, because the stored text is what has to fit and it
    // may be longer than the plain one.
    conferirTamanho(linha, texto);
    GravarRegistro(ini, linha.secao, linha.chave, texto);
}

Variant DALSistema::Salvar()
{
    return protegerMembro(errosQuintor(), "DALSistema", "Salvar", [&] {
        // A file that cannot be read stops the save here, before the first row and before the
        // server file is written.
        ArquivoIni ini = arquivoDeConfiguracoes(ObVO(), QStringLiteral("as configurações não foram gravadas"));
        try {
            // Rows go in table order, which decides what is kept when one fails: if the 40th row
            // fails, the 39 before it are still written below.
            for (const Linha& linha : linhas)
                salvarLinha(ini, linha);
        } catch (...) {
            ini.salvar();  // the rows before the failure stay written
            // The row's own error goes on to the caller; the result of the write before it is not
            // looked at, so it cannot take that error's place.
            throw;
        }
        gravarArquivo(ini);
        return Variant();
    });
}

// The text is taken by value because Desencriptar wants one it may modify, and the caller passes a
// temporary.
QString DALSistema::decifrar(const Linha& linha, QString texto)
{
    switch (linha.cifra) {
    case Cifra::Nao: return texto;
    // These rows were written with the module's cipher, not the component's, and have to be read
    // with it too.
    case Cifra::Modulo: return Criptografia::Desencriptar(texto);
    // A refusal by the cipher is not caught here. Its error is not one that Consultar skips, so a
    // damaged value in such a row ends the load.
    case Cifra::Propria: return Desencriptar(texto);
    case Cifra::PropriaOuTextoClaro:
        try {
            // The cipher is tried first, and only its refusal marks the text as plain; any other
            // failure goes on to the caller.
            return Desencriptar(texto);
        } catch (const Erro& e) {
            // The cipher's refusal: a password kept in plain text.
            if (e.numero() != ErroNumero::ChaveNaoInformada)
                throw;
            return texto;
        }
    }
    // The cases above all return or throw, so only a value outside the enumeration would get here.
    return texto;
}

void DALSistema::carregarLinha(const ArquivoIni& ini, const Linha& linha)
{
    if (linha.forma == Forma::Servidor) {
        // The settings file is not consulted for this row, as it holds just the marker. Whatever
        // the server file gives goes into the record without trimming or conversion here.
        ObVO().ServidorBdPadrao = DALModulo::LeLinhaArquivoTexto(arquivoDoServidor());
        return;
    }
    // The steps run in the reverse order of salvarLinha: trimmed text first, then the cipher, then
    // the conversion. A blank row raises its error before the cipher sees it.
    const QString texto = decifrar(linha, LerRegistro(ini, linha.secao, linha.chave));
    // The conversion finishes before the property is set, so a value that fails leaves the
    // property as it was.
    ObVO().definir(nome(linha.chave), valorDaForma(texto, linha.forma));
}

// The argument is unnamed and has no effect: properties without a usable value keep the one they
// have, never a restored default.
VOSistema& DALSistema::Consultar(bool)
{
    return protegerMembro(errosQuintor(), "DALSistema", "Consultar", [&]() -> VOSistema& {
        // The file is read once and all rows but the server's come from that copy.
        const ArquivoIni ini = arquivoDeConfiguracoes(ObVO(), QStringLiteral("as configurações em uso foram mantidas"));
        for (const Linha& linha : linhas) {
            // The try stands inside the loop so that a bad row costs only itself: with "abc"
            // stored for Cd_BD, that property keeps its value and the rows after it are still
            // read. An error that is not skipped leaves the earlier rows already loaded into the
            // record.
            try {
                carregarLinha(ini, linha);
            } catch (const Erro& e) {
                // Missing, empty or unconvertible: the property keeps its
                // value. A value that came back as no value at all (94) would
                // come back the same from another read of the same file, so
                // it is skipped at once, like a missing key.
                if (e.numero() != ErroNumero::TipoIncompativel && e.numero() != ErroNumero::UsoInvalidoDeNull)
                    throw;
            }
        }
        return ObVO();
    });
}
