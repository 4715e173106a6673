#include "DALManutencaoBd.h"
#include "CapturaErro.h"
#include "Caminhos.h"
#include "Compactador.h"
#include "Connection.h"
#include "CopiaDoBanco.h"
#include "Cp1252.h"
#include "Data.h"
#include "ErrosQuintor.h"
#include "FormatoBR.h"
#include "RegistroAplicacao.h"
#include "Relogio.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QFile>

namespace {

const QString rotulo = QStringLiteral("DALManutencaoBd.Backup");
const QString arquivoBackup = QStringLiteral("VexoBkp.bak");
const QString arquivoAntigo = QStringLiteral("VexoBkp_Old.bak");
const QString arquivoCompactado = QStringLiteral("VexoBkp.zip");
const QString secaoRegistro = QStringLiteral("Backup");
const QString chaveBackupCompleto = QStringLiteral("UltimoBackupCompleto");
const QString chaveEspelhamento = QStringLiteral("UltimoEspelhamentoDeBackup");
constexpr int horaDoPrimeiroBackupDoDia = 4;

QDateTime agora()
{
    return Relogio::atual().agoraEmSegundos();
}

QString formatar(const QDateTime& momento, const char* padrao)
{
    return FormatoBR::data(momento, QLatin1String(padrao));
}

// The running program's own registry values.
QString lerRegistro(const QString& chave)
{
    return RegistroAplicacao::GetSetting(RegistroAplicacao::nomeDoPrograma(), secaoRegistro, chave);
}

void gravarRegistro(const QString& chave, const QString& valor)
{
    RegistroAplicacao::SaveSetting(RegistroAplicacao::nomeDoPrograma(), secaoRegistro, chave, valor);
}

// A value that is missing or does not read as a date is the zero date.
QDateTime lerDataDoRegistro(const QString& chave)
{
    try {
        return Variant(lerRegistro(chave)).paraData();
    } catch (const Erro&) {
        return Data::zero();
    }
}

// A stored date later than now stays; a failure to write is ignored.
void gravarAgoraNoRegistro(const QString& chave)
{
    const QDateTime momento = agora();
    if (lerDataDoRegistro(chave) > momento)
        return;
    try {
        gravarRegistro(chave, formatar(momento, "dd/mm/yyyy hh:nn:ss"));
    } catch (const Erro&) {
    }
}

}  // namespace

void DALManutencaoBd::Backup(bool Ic_CompactarEspelhamentoBkp)
{
    protegerMembroDAL(
        m_sistema, "DALManutencaoBd", "Backup",
        [&] {
            try {
                executar(Ic_CompactarEspelhamentoBkp);
            } catch (const Erro& e) {
                if (e.numero() == ErroNumero::CaminhoNaoEncontrado)
                    InformarAndamento(QStringLiteral("Erro na criação do diretório de backup ")
                                      + m_sistema->Ds_PathBkpLocal);
                throw;
            }
        },
        [&] {
            // A folder that could not be made ends the run as a normal one
            // does, and the caller still learns of the failure.
            if (errosQuintor().salvo().numero() == ErroNumero::CaminhoNaoEncontrado) {
                InformarAndamento(QStringLiteral("Fechado conexao com o banco de dados"));
                InformarAndamento(QString());
            }
        });
}

void DALManutencaoBd::executar(bool compactar)
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    InformarAndamento(QStringLiteral("Iniciado ") + formatar(agora(), "dd/mm/yy hh:nn:ss"));

    InformarAndamento(QStringLiteral("Iniciado conexão com banco de dados"));
    // Refused while another operation holds the connection open: the run
    // then ends before it touches anything.
    m_sistema->ConnectionDb().setConnectionTimeout(240);
    m_sistema->AbrirConexao(rotulo);
    InformarAndamento(QStringLiteral("Concluído conexão com banco de dados"));
    // A backup this computer cannot make is refused before the old files
    // turn over.
    CopiaDoBanco::conferir(*m_sistema);

    criarPastaLocal();
    if (definirBackupCompleto())
        fazerBackupCompleto();
    else
        fazerBackupIncremental();

    if (decidirEspelhamento(compactar))
        espelhar(compactar);

    m_sistema->FecharConexao(rotulo);
    m_sistema->ConnectionDb().setConnectionTimeout(15);
    InformarAndamento(QStringLiteral("Fechado conexao com o banco de dados"));
    InformarAndamento(QString());
}

void DALManutencaoBd::criarPastaLocal()
{
    if (SistemaDeArquivos::pastaExiste(m_sistema->Ds_PathBkpLocal))
        return;
    SistemaDeArquivos::criarPasta(m_sistema->Ds_PathBkpLocal);
    InformarAndamento(QStringLiteral("Criado diretório bkp local"));
}

// Full at the first run of a day from 04:00 on, or when the folder holds no
// backup; incremental otherwise.
bool DALManutencaoBd::definirBackupCompleto()
{
    if (!SistemaDeArquivos::arquivos(m_sistema->Ds_PathBkpLocal).contains(arquivoBackup)) {
        InformarAndamento(QStringLiteral("Definido tipo bkp completo porque não encontrou arquivo de backup"));
        return true;
    }
    const QDateTime ultimo = LerUltimoBackupCompleto();
    const QDateTime momento = agora();
    if (ultimo.date() == momento.date()) {
        InformarAndamento(
            QStringLiteral("Definido tipo bkp incremental, dia atual igual ao dia do último bkp, último bkp completo ")
            + formatar(ultimo, "dd/mm/yy hh:nn:ss"));
        return false;
    }
    if (momento.time().hour() < horaDoPrimeiroBackupDoDia) {
        InformarAndamento(QStringLiteral("Definido tipo bkp incremental, hora menor que 4, último bkp completo em ")
                          + formatar(ultimo, "dd/mm/yy"));
        return false;
    }
    InformarAndamento(QStringLiteral("Definido tipo bkp completo, último backup completo ")
                      + formatar(ultimo, "dd/mm/yy hh:nn:ss"));
    return true;
}

void DALManutencaoBd::fazerBackupCompleto()
{
    const QString antigo = arquivoLocal(arquivoAntigo);
    const QString atual = arquivoLocal(arquivoBackup);
    if (SistemaDeArquivos::arquivoExiste(antigo)) {
        SistemaDeArquivos::apagarArquivo(antigo, true);
        InformarAndamento(QStringLiteral("Apagado backup antigo VexoBkp_Old.bak"));
    }
    if (SistemaDeArquivos::arquivoExiste(atual)) {
        SistemaDeArquivos::renomearArquivo(atual, antigo);
        InformarAndamento(QStringLiteral("Renomeado backup atual para backup antigo"));
    }
    gravarBackup(QStringLiteral("completo"));
    GravarUltimoBackupCompleto();
}

// The engines back up whole databases only: the incremental backup is a full
// one that takes the place of the day's file.
void DALManutencaoBd::fazerBackupIncremental()
{
    gravarBackup(QStringLiteral("incremental"));
}

void DALManutencaoBd::gravarBackup(const QString& tipo)
{
    m_sistema->ConnectionDb().setCommandTimeout(600);
    InformarAndamento(QStringLiteral("Iniciado o backup ") + tipo);
    CopiaDoBanco::gravar(*m_sistema, arquivoLocal(arquivoBackup));
    InformarAndamento(QStringLiteral("Concluído backup ") + tipo);
}

// A copy is made whenever the mirror holds none of the chosen kind;
// otherwise at the first run of a day from 04:00 on.
bool DALManutencaoBd::decidirEspelhamento(bool compactar)
{
    if (!SistemaDeArquivos::arquivoExiste(arquivoEspelho(compactar ? arquivoCompactado : arquivoBackup)))
        return true;
    const QDateTime momento = agora();
    if (m_sistema->Ds_PathBkpEspelho.isEmpty()) {
        InformarAndamento(QStringLiteral("Não será copiado para espelho porque não foi configurado o caminho"));
        return false;
    }
    if (LerUltimoEspelhamento().date() == momento.date()) {
        InformarAndamento(QStringLiteral("Não será copiado para espelho porque isso já foi feito hoje"));
        return false;
    }
    if (momento.time().hour() < horaDoPrimeiroBackupDoDia) {
        InformarAndamento(QStringLiteral("Não será copiado para espelho porque a hora atual é menor que 4"));
        return false;
    }
    return true;
}

void DALManutencaoBd::espelhar(bool compactar)
{
    const QString& espelho = m_sistema->Ds_PathBkpEspelho;
    if (espelho.isEmpty()) {
        InformarAndamento(QStringLiteral("Não foi configurado diretório de espelho do Bkp"));
        return;
    }
    InformarAndamento(QStringLiteral("Tentando copiar bkp para caminho:") + arquivoEspelho(arquivoBackup));
    if (!SistemaDeArquivos::pastaExiste(espelho)) {
        InformarAndamento(QStringLiteral("Tentando criar caminho:") + arquivoEspelho(arquivoBackup));
        SistemaDeArquivos::criarPasta(espelho);
        InformarAndamento(QStringLiteral("Criado diretório para backup espelho"));
    }
    apagarCopiasAntigasDoEspelho();
    if (compactar)
        copiarCompactado();
    else
        copiarSemCompactar();
    GravarUltimoEspelhamento();
}

// Copies of two or more calendar days ago go; yesterday's stays, and so does
// any other file of the folder. A read-only copy fails the run.
void DALManutencaoBd::apagarCopiasAntigasDoEspelho()
{
    const QDate hoje = agora().date();
    for (const QString& nome : SistemaDeArquivos::arquivos(m_sistema->Ds_PathBkpEspelho)) {
        if (nome != arquivoBackup && nome != arquivoCompactado)
            continue;
        const QString copia = arquivoEspelho(nome);
        if (SistemaDeArquivos::modificadoEm(copia).date().daysTo(hoje) < 2)
            continue;
        InformarAndamento(QStringLiteral("Tentando Apagar arquivo antigo de backup"));
        SistemaDeArquivos::apagarArquivo(copia, false);
        InformarAndamento(QStringLiteral("Apagado arquivo antigo de backup"));
    }
}

// Two attempts at the archive; a missing archive then fails the copy.
void DALManutencaoBd::copiarCompactado()
{
    const QString zip = arquivoLocal(arquivoCompactado);
    if (SistemaDeArquivos::arquivoExiste(zip)) {
        InformarAndamento(QStringLiteral("Tentando Apagar arquivo compactado ") + zip);
        SistemaDeArquivos::apagarArquivo(zip, false);
        InformarAndamento(QStringLiteral("Apagado arquivo compactado ") + zip);
    }
    InformarAndamento(QStringLiteral("Iniciando campactação do backup"));
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        Compactador::CompactarArquivo(zip, arquivoLocal(arquivoBackup));
        if (SistemaDeArquivos::arquivoExiste(zip)) {
            InformarAndamento(QStringLiteral("Compactação concluída"));
            break;
        }
    }
    InformarAndamento(QStringLiteral("Concluído campactação do backup"));
    InformarAndamento(QStringLiteral("Iniciado cópia do arquivo de backup para o diretório de espelho (compactado)"));
    SistemaDeArquivos::copiarArquivo(zip, arquivoEspelho(arquivoCompactado));
    InformarAndamento(QStringLiteral("Concluído cópia do arquivo de backup para o diretório de espelho (compactado)"));
}

void DALManutencaoBd::copiarSemCompactar()
{
    InformarAndamento(QStringLiteral("Iniciado copia do arquivo para o diretório de espelho (sem compactar)"));
    SistemaDeArquivos::copiarArquivo(arquivoLocal(arquivoBackup), arquivoEspelho(arquivoBackup));
    InformarAndamento(QStringLiteral("Concluído copia do arquivo de backup para o diretório de espelho (sem compactar)"));
}

void DALManutencaoBd::InformarAndamento(const QString& Ds_Andamento)
{
    MudouAndamento(Ds_Andamento);
    GravarLogBackup(Ds_Andamento);
}

// One line per text, the file opened and closed each time; a failure to
// write is ignored.
void DALManutencaoBd::GravarLogBackup(const QString& Ds_Andamento) const
{
    if (!m_sistema->Ic_GravarLog)
        return;
    QFile log(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("\\Backup.log")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    log.write(Cp1252::codificarComSubstituicao(formatar(agora(), "dd/mm/yyyy hh:nn:ss") + QStringLiteral(" - ")
                                               + Ds_Andamento + QStringLiteral("\r\n")));
}

QDateTime DALManutencaoBd::LerUltimoBackupCompleto()
{
    return lerDataDoRegistro(chaveBackupCompleto);
}

QDateTime DALManutencaoBd::LerUltimoEspelhamento()
{
    return lerDataDoRegistro(chaveEspelhamento);
}

void DALManutencaoBd::GravarUltimoBackupCompleto()
{
    gravarAgoraNoRegistro(chaveBackupCompleto);
}

void DALManutencaoBd::GravarUltimoEspelhamento()
{
    gravarAgoraNoRegistro(chaveEspelhamento);
}

QString DALManutencaoBd::arquivoLocal(const QString& nome) const
{
    return Caminhos::juntar(m_sistema->Ds_PathBkpLocal, QLatin1Char('\\') + nome);
}

// An empty mirror path leaves the bare "\VexoBkp.bak", a file at the root of
// the drive.
QString DALManutencaoBd::arquivoEspelho(const QString& nome) const
{
    const QString& espelho = m_sistema->Ds_PathBkpEspelho;
    return Caminhos::juntar(espelho.isEmpty() ? Caminhos::raizDrive() : espelho, QLatin1Char('\\') + nome);
}
