/*
 * Plays a fiscal printer's driver library over a state kept in a folder. The library functions
 * check their arguments and hand an action to executar, directly or through responder. Under a
 * file lock, atender reads the state, lets despachar apply injected faults and the port and power
 * checks before the action, then saves the state, appends the printed lines to the tape and
 * journals the call. The fault setters go through alterar instead, so another process using the
 * same folder can prepare what the next call meets. Only the open port and the list of calls
 * belong to the object.
 */
#include "SimuladorECF.h"

#include "ArquivosFiscaisECF.h"
#include "BobinaECF.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "DispositivoECF.h"
#include "Erro.h"
#include "Relogio.h"
#include "RetornoECF.h"
#include "TextoECF.h"
#include "TravaDeArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <optional>

namespace {

// Result codes given by this layer, beside those of DispositivoECF. Zero also stands for a lock,
// state, tape or journal that could not be taken or written, so a caller sees a lost line and a
// refused disk alike.
constexpr int FalhaComunicacao = 0;
constexpr int PortaFechada = -5;
constexpr int Desligada = -6;
constexpr int ArquivoNaoGravado = -8;

using D = DispositivoECF;

// Lists the refusals; a code not named here counts as accepted. A new refusal code has to be
// added, or a refused command would use up the pending status and the type-60 reports would go on
// to write their file.
bool aceito(int codigo)
{
    return codigo != FalhaComunicacao && codigo != D::ParametroInvalido && codigo != D::AliquotaNaoProgramada
        && codigo != -4 && codigo != PortaFechada && codigo != Desligada && codigo != ArquivoNaoGravado
        && codigo != D::FormaNaoProgramada && codigo != D::ErroDeStatus && codigo != -1;
}

QString texto(const QByteArray& bytes)
{
    return Cp1252::decodificar(bytes);
}

QByteArray valor14(qint64 centavos)
{
    return TextoECF::digitos(centavos, BibliotecaECF::TamanhoValor);
}

[[noreturn]] void falhar(int32_t numero, const QString& descricao)
{
    throw Erro(numero, descricao);
}

// The user's CNPJ or state registration as the printer answers it: kept as
// programmed, punctuation and all, for the tape's head, answered as the
// fiscal records take it ("ISENTO" as it is).
QByteArray codigoDoUsuario(QString codigo)
{
    // The text comes in by value because remove edits it in place; the stored code keeps its
    // punctuation. "12.3/4-5" is answered as "12345".
    codigo.remove(u'.').remove(u'/').remove(u'-');
    return Cp1252::codificarComSubstituicao(codigo);
}

// How an argument or answer reads in the journal: NUL as \0.
QString paraJornal(const QByteArray& bytes)
{
    return u'"' + texto(bytes).replace(QChar(0), QStringLiteral("\\0")) + u'"';
}

}  // namespace

// What an action works on during one call. It refers to atender's local copy of the state, so
// neither it nor a reference taken from it may be kept after the call. Changes made through it
// reach the file only when atender saves.
struct SimuladorECF::Contexto {
    EstadoECF& e;
    DispositivoECF dispositivo;
    QString raizDrive;
};

// Touches nothing on disk: the folder is created by the first call that locks it. An empty
// raizDrive means that Caminhos::raizDrive() is asked each time a path is needed.
SimuladorECF::SimuladorECF(QString pasta, QString raizDrive)
    : m_pasta(std::move(pasta)), m_raizDrive(std::move(raizDrive))
{
}

SimuladorECF::~SimuladorECF() = default;

QString SimuladorECF::pastaPadrao()
{
    // A VEXO_ECF that is set but empty counts as not set, and the folder "ecf" beside the program
    // is used.
    return qEnvironmentVariableIsEmpty("VEXO_ECF") ? QDir(Caminhos::pastaPrograma()).filePath(QStringLiteral("ecf"))
                                                   : qEnvironmentVariable("VEXO_ECF");
}

// These paths all hang from m_pasta, so two processes given the same folder share one printer. The
// lock has a file of its own because each save replaces estado.json through QSaveFile.
QString SimuladorECF::arquivoEstado() const { return QDir(m_pasta).filePath(QStringLiteral("estado.json")); }
QString SimuladorECF::arquivoBobina() const { return QDir(m_pasta).filePath(QStringLiteral("bobina.txt")); }
QString SimuladorECF::arquivoJornal() const { return QDir(m_pasta).filePath(QStringLiteral("jornal.txt")); }
QString SimuladorECF::arquivoTrava() const { return QDir(m_pasta).filePath(QStringLiteral("estado.lck")); }
// The two files of the hold: segurar.txt carries the name of the function to hold after, and
// segurando.txt exists while a process is being held.
QString SimuladorECF::arquivoSegurar() const { return QDir(m_pasta).filePath(QStringLiteral("segurar.txt")); }
QString SimuladorECF::arquivoSegurando() const { return QDir(m_pasta).filePath(QStringLiteral("segurando.txt")); }

QString SimuladorECF::arquivoRetorno() const
{
    const QString raiz = m_raizDrive.isEmpty() ? Caminhos::raizDrive() : m_raizDrive;
    return Caminhos::juntar(raiz, QStringLiteral("\\Retorno.txt"));
}

QStringList SimuladorECF::funcoesChamadas() const
{
    // Names in the order the calls were recorded by this object, refused ones included. Calls made
    // by other processes are found only in the journal.
    QStringList funcoes;
    for (const Chamada& c : m_chamadas)
        funcoes << c.funcao;
    return funcoes;
}

// Makes sure the folder exists and takes writes, then locks. The lock belongs to the caller's
// trava, which must live as long as the state read under it is in use. Failure is thrown; atender
// turns it into code 0, while estado and alterar let it through.
void SimuladorECF::travar(TravaDeArquivo& trava) const
{
    // A folder that no longer takes writes is a printer that cannot keep its
    // state: it stops answering, even to what would not be saved.
    if (QDir().mkpath(m_pasta) && QFileInfo(m_pasta).isWritable() && trava.travar())
        return;
    // Finds out which condition failed, for the message: the path is a file, the folder could not
    // be created, or, when neither holds, writing or locking was refused.
    const QFileInfo pasta(m_pasta);
    if (pasta.exists() && !pasta.isDir())
        falhar(ErroNumero::CaminhoNaoEncontrado,
               QStringLiteral("A pasta da impressora fiscal %1 é um arquivo, não uma pasta").arg(m_pasta));
    if (!pasta.exists())
        falhar(ErroNumero::CaminhoNaoEncontrado,
               QStringLiteral("A pasta da impressora fiscal %1 não existe e não pôde ser criada").arg(m_pasta));
    falhar(ErroNumero::PermissaoNegada,
           QStringLiteral("A pasta da impressora fiscal %1 não aceita gravação: a trava %2 não pôde ser criada")
               .arg(m_pasta, arquivoTrava()));
}

// Gives the state and, in lido, the exact bytes it came from, which gravarEstado later compares.
// With no file, lido stays empty and the state is the factory one; that is how callers know
// nothing has been saved yet. The caller must hold the lock.
EstadoECF SimuladorECF::lerEstado(QByteArray& lido) const
{
    lido.clear();
    QFile f(arquivoEstado());
    if (!f.exists())
        return EstadoECF::deFabrica();
    if (!f.open(QIODevice::ReadOnly))
        recusarEstado(ErroNumero::AcessoAoCaminho, f.errorString());
    // readAll gives what it could read even after an error, so the error is checked before the
    // bytes are parsed.
    lido = f.readAll();
    if (f.error() != QFileDevice::NoError)
        recusarEstado(ErroNumero::AcessoAoCaminho, f.errorString());
    // The parsed state is reused while the file's bytes are the same. Comparing bytes, not times,
    // notices any change by another process. The empty test matters before the first parse:
    // m_bytesLidos is then empty too, and an empty file would match it and pass as a default state
    // instead of being refused.
    if (!lido.isEmpty() && lido == m_bytesLidos)
        return m_estadoLido;
    QString defeito;
    const auto estado = EstadoECF::deJson(lido, defeito);
    if (!estado)
        recusarEstado(ErroNumero::FormatoDeArquivoInvalido, defeito);
    // Remembered only after a good parse, so a refused text is parsed and refused again at the
    // next call.
    m_bytesLidos = lido;
    m_estadoLido = *estado;
    return *estado;
}

// Throws through falhar and does not come back. The file is left untouched for someone to correct;
// starting from the factory state instead would overwrite the counters and the fiscal memory at
// the next save.
void SimuladorECF::recusarEstado(int32_t numero, const QString& motivo) const
{
    falhar(numero, QStringLiteral("O arquivo de estado da impressora fiscal %1 não pode ser lido (%2); a impressora "
                                  "não trabalha sobre ele e o deixa como está: corrija-o, ou remova-o para começar "
                                  "uma impressora nova de fábrica")
                       .arg(arquivoEstado(), motivo));
}

// Most calls only ask: the state they leave is the one read, and the file
// keeps it without another synced write.
void SimuladorECF::gravarEstado(const EstadoECF& e, const QByteArray& lido) const
{
    // With no file yet, lido is empty and the text differs from it, so the first save creates the
    // file.
    const QByteArray texto = e.paraJson();
    if (texto == lido)
        return;
    QSaveFile f(arquivoEstado());
    // A short write or a failed commit leaves the earlier state file in place, since QSaveFile
    // replaces it only on a successful commit.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        falhar(ErroNumero::AcessoAoCaminho,
               QStringLiteral("O estado da impressora fiscal não pôde ser gravado em %1 (%2)")
                   .arg(arquivoEstado(), f.errorString()));
}

// A copy of the saved state; changing it changes nothing on disk, which is what alterar is for. It
// takes the lock even to read, so it throws when the folder takes no writes. With no file it gives
// the factory state without saving it.
EstadoECF SimuladorECF::estado() const
{
    TravaDeArquivo trava(arquivoTrava());
    travar(trava);
    QByteArray lido;
    return lerEstado(lido);
}

// Reads, changes and saves under one lock, so no other process that takes the lock can slip a
// change in between and lose it. When mudanca throws, nothing is saved. mudanca should work on the
// state it is given and not call estado() or relogio(), which would go for the lock again.
void SimuladorECF::alterar(const std::function<void(EstadoECF&)>& mudanca)
{
    TravaDeArquivo trava(arquivoTrava());
    travar(trava);
    QByteArray lido;
    EstadoECF e = lerEstado(lido);
    mudanca(e);
    gravarEstado(e, lido);
}

QDateTime SimuladorECF::relogio() const
{
    // With an offset of 3600, a program clock at 10:00:00 makes the printer show 11:00:00. Each
    // call locks the folder and reads the state file to get the offset.
    return Relogio::atual().agoraEmSegundos().addSecs(estado().deslocamentoSegundos);
}

// Queues the code for the next calls of the function; despachar takes one from the front at each
// call. Code -1 three times makes the next three calls answer -1. The list is created inside the
// loop, so zero or a negative vezes leaves no empty list behind, which despachar could not take
// from.
void SimuladorECF::injetarCodigo(const QString& funcao, int codigo, int vezes)
{
    alterar([&](EstadoECF& e) {
        for (int i = 0; i < vezes; ++i)
            e.falhas.codigos[funcao].append(codigo);
    });
}

// Holds one answer for each function: a second injection replaces the first if it was not yet
// used. The bytes are split by '|' into text outputs, or by ',' into numbers, as atender shows.
void SimuladorECF::injetarResposta(const QString& funcao, const QByteArray& bytes)
{
    alterar([&](EstadoECF& e) { e.falhas.respostas.insert(funcao, bytes); });
}

// Only stores the values. despachar moves them into the printer's status after the next accepted
// command, and RetornoImpressora then reads them.
void SimuladorECF::injetarStatus(int st1, int st2)
{
    alterar([&](EstadoECF& e) {
        e.falhas.statusPendente = true;
        e.falhas.st1 = st1;
        e.falhas.st2 = st2;
    });
}

void SimuladorECF::definirPapel(EstadoPapelECF papel)
{
    alterar([&](EstadoECF& e) {
        e.falhas.papel = static_cast<int>(papel);
        // The count of lines printed since the paper ran low starts over only with enough paper;
        // going from low to out keeps it.
        if (papel == EstadoPapelECF::Suficiente)
            e.linhasAposPoucoPapel = 0;
    });
}

void SimuladorECF::definirLigada(bool ligada)
{
    alterar([&](EstadoECF& e) { e.falhas.desligada = !ligada; });
}

// Affects only later calls of AbrePortaSerial; a port already open stays open.
void SimuladorECF::definirPortaIndisponivel(bool indisponivel)
{
    alterar([&](EstadoECF& e) { e.falhas.portaIndisponivel = indisponivel; });
}

// While set, atender journals each call and throws the loader's error, before injected codes, port
// or power are looked at.
void SimuladorECF::definirBibliotecaAusente(bool ausente)
{
    alterar([&](EstadoECF& e) { e.falhas.bibliotecaAusente = ausente; });
}

// Asks that the process which next completes this function stop right after it, until
// segurando.txt is removed. The request is a file, so it can come from one process and hold
// another. QSaveFile keeps a reader from finding half a name.
void SimuladorECF::segurarApos(const QString& funcao)
{
    TravaDeArquivo trava(arquivoTrava());
    travar(trava);
    QSaveFile arquivo(arquivoSegurar());
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(funcao.toLatin1()) < 0 || !arquivo.commit())
        falhar(ErroNumero::PermissaoNegada,
               QStringLiteral("Não foi possível gravar %1 (%2)").arg(arquivoSegurar(), arquivo.errorString()));
}

QString SimuladorECF::seguraApos() const
{
    QFile arquivo(arquivoSegurar());
    // An empty text means that no hold was asked for.
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()) : QString();
}

// Runs after atender has returned, when the state, the tape and the journal are already written:
// what is held is the answer on its way to the caller.
void SimuladorECF::segurarSePedido(const QString& funcao) const
{
    if (seguraApos() != funcao)
        return;
    // The request goes before the hold starts, so it holds one call and not each later call of the
    // same function. If the marker then cannot be written, the call goes on without a hold.
    QFile::remove(arquivoSegurar());
    QFile marca(arquivoSegurando());
    if (!marca.open(QIODevice::WriteOnly) || marca.write(funcao.toLatin1()) < 0)
        return;
    // Closed before the wait, so that the name is on disk for the other process and no open handle
    // keeps it from removing the file.
    marca.close();
    // Real time, not the program's clock: what ends the hold is another
    // process, which a fake clock would not wait for.
    while (QFile::exists(arquivoSegurando()))
        QThread::msleep(20);
}

void SimuladorECF::limparFalhas()
{
    // Drops a request not yet met. A hold already under way goes on, since it waits on
    // segurando.txt.
    QFile::remove(arquivoSegurar());
    alterar([](EstadoECF& e) {
        e.falhas = FalhasECF();
        // The new FalhasECF also brings back enough paper, so the line count starts over as in
        // definirPapel.
        e.linhasAposPoucoPapel = 0;
    });
}

// The path the library functions take. The hold is looked for after atender, and an exception from
// atender skips it.
int SimuladorECF::executar(const QString& funcao, const QList<QByteArray>& argumentos, const Acao& acao,
                           const Saidas& saidas)
{
    const int codigo = atender(funcao, argumentos, acao, saidas);
    segurarSePedido(funcao);
    return codigo;
}

// Runs one call from lock to journal and gives the code the caller sees. Most failures of the
// folder become code 0, but an unreadable state file and a missing library are thrown. The code of
// a refused command does not stop the save: whatever the action changed or printed is kept.
int SimuladorECF::atender(const QString& funcao, const QList<QByteArray>& argumentos, const Acao& acao,
                          const Saidas& saidas)
{
    TravaDeArquivo trava(arquivoTrava());
    try {
        travar(trava);
    } catch (const Erro&) {
        return registrar(funcao, argumentos, saidas, FalhaComunicacao);
    }
    QByteArray lido;
    // Outside the try on purpose of the result: an unreadable state is thrown to the caller with
    // its message, and the call reaches neither the journal nor m_chamadas.
    EstadoECF e = lerEstado(lido);
    if (e.falhas.bibliotecaAusente) {
        registrar(funcao, argumentos, saidas, FalhaComunicacao);
        throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: BemaFi32.dll"));
    }
    // Taken before despachar, which may already change the state by using up an injected code or
    // clearing the status.
    const QByteArray comoEstava = e.compacto();
    // The clock is worked out from the state just read. relogio() would go for the lock again and
    // read the file a second time.
    Contexto c{e, DispositivoECF(e, Relogio::atual().agoraEmSegundos().addSecs(e.deslocamentoSegundos)),
               m_raizDrive};
    // The output buffers as the caller passed them. The action may rewrite them before an injected
    // answer is applied, and that answer has to be written over the original contents.
    QList<QByteArray> comoVieram;
    for (const QByteArray* t : saidas.textos)
        comoVieram << *t;
    // Opening or closing the port changes the object at once, so the earlier value is kept in case
    // the save fails.
    const bool portaAberta = m_portaAberta;
    const int codigo = despachar(c, funcao, acao);
    // Applied whatever code despachar gave, and take uses it up. With two text outputs, "AB|12"
    // writes "AB" to the first and "12" to the second; outputs beyond the last part keep the
    // printer's own answer.
    if (e.falhas.respostas.contains(funcao)) {
        // the injected bytes take the place of the printer's answer
        const QList<QByteArray> partes = e.falhas.respostas.take(funcao).split('|');
        for (qsizetype i = 0; i < saidas.textos.size() && i < partes.size(); ++i) {
            *saidas.textos[i] = comoVieram[i];
            TextoECF::escrever(*saidas.textos[i], partes[i]);
        }
        // Numeric outputs come from the first part: "6,0,64" for RetornoImpressora gives ack 6,
        // st1 0 and st2 64. A piece that is not a number reads as 0.
        const QList<QByteArray> numeros = partes.first().split(',');
        for (qsizetype i = 0; i < saidas.inteiros.size() && i < numeros.size(); ++i)
            *saidas.inteiros[i] = static_cast<qint16>(numeros[i].trimmed().toInt());
    }
    const QStringList& impressao = c.dispositivo.impressao();
    // Counted before the save below, so that MonitoramentoPapel finds it in the next call. The
    // lines of the present call are therefore not in its own answer.
    if (e.papel() == EstadoPapelECF::Pouco)
        e.linhasAposPoucoPapel += static_cast<int>(impressao.size());
    // What the printer cannot keep fails the call as a printer that stops
    // answering does: 0, which the drivers raise as a communication failure,
    // the same as for a real device. The state goes first, so a refused save
    // leaves the printer as it was; a tape or journal refused after it leaves
    // the command done and its answer lost, as a line dropping at that moment.
    try {
        // A question leaves the state as it found it: the file is kept
        // without writing, or even rendering, the same state again.
        if (lido.isEmpty() || e.compacto() != comoEstava)
            gravarEstado(e, lido);
    } catch (const Erro&) {
        // The command counts as not done, so a port it opened or closed goes back to what it was.
        m_portaAberta = portaAberta;
        return registrar(funcao, argumentos, saidas, FalhaComunicacao);
    }
    const bool imprimiu = BobinaECF::acrescentar(arquivoBobina(), impressao);
    return registrar(funcao, argumentos, saidas, imprimiu ? codigo : FalhaComunicacao);
}

// Decides what the call meets, in a fixed order: an injected code, a closed port, a printer turned
// off, and only then the action.
int SimuladorECF::despachar(Contexto& c, const QString& funcao, const Acao& acao)
{
    FalhasECF& falhas = c.e.falhas;
    // An injected code wins even over a closed port. The action does not run, so nothing is
    // printed and the last command's status stays as it was.
    if (falhas.codigos.contains(funcao)) {
        QList<int>& codigos = falhas.codigos[funcao];
        const int injetado = codigos.takeFirst();
        // An emptied list is removed, because contains above must mean that at least one code is
        // waiting.
        if (codigos.isEmpty())
            falhas.codigos.remove(funcao);
        return injetado;
    }
    // Opening and closing the port skip both checks below: opening could never succeed if it
    // needed an open port, and both work with the printer turned off.
    const bool porta = funcao == u"AbrePortaSerial" || funcao == u"FechaPortaSerial";
    if (!porta && !m_portaAberta)
        return PortaFechada;
    if (!porta && falhas.desligada)
        return funcao == u"VerificaImpressoraLigada" ? Desligada : FalhaComunicacao;
    // Each command starts with a clean status. RetornoImpressora asks about the command before it,
    // so it must not clear what it is about to report.
    const bool comando = funcao != u"RetornoImpressora";
    if (comando)
        c.e.st1 = c.e.st2 = 0;
    const int codigo = acao(c);
    // The injected status replaces what the action left, once. A refused command leaves it waiting
    // for the next accepted one.
    if (comando && aceito(codigo) && falhas.statusPendente) {
        c.e.st1 = falhas.st1;
        c.e.st2 = falhas.st2;
        falhas.statusPendente = false;
    }
    return codigo;
}

// Writes the journal line and remembers the call. Outputs follow the arguments with the values
// they have at the end, so it has to run after they are filled. The code it returns is the one to
// pass on.
int SimuladorECF::registrar(const QString& funcao, const QList<QByteArray>& argumentos, const Saidas& saidas,
                            int codigo)
{
    Chamada chamada{funcao, argumentos, codigo};
    for (const QByteArray* t : saidas.textos)
        chamada.argumentos << *t;
    for (const qint16* i : saidas.inteiros)
        chamada.argumentos << QByteArray::number(*i);
    QStringList textos;
    for (const QByteArray& a : chamada.argumentos)
        textos << paraJornal(a);
    // A line reads like: 2024-05-01 10:00:00 Sangria("5000") -> -5. The time is the program's
    // clock, without the printer's offset.
    const QString linha = Relogio::atual().agoraEmSegundos().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u' '
        + funcao + u'(' + textos.join(QStringLiteral(", ")) + QStringLiteral(") -> ") + QString::number(codigo);
    // the journal shares the tape's file format: lines appended in Windows-1252
    if (!BobinaECF::acrescentar(arquivoJornal(), {linha}))
        chamada.codigo = FalhaComunicacao;
    m_chamadas.push_back(chamada);
    return chamada.codigo;
}

// For queries that answer one text from the state alone. resposta gets the state as const, so it
// cannot change it. The buffer is also listed as an output, which lets atender put an injected
// answer in it and the journal show it.
int SimuladorECF::responder(const QString& funcao, QByteArray& buffer,
                            const std::function<QByteArray(const EstadoECF&)>& resposta)
{
    return executar(funcao, {}, [&](Contexto& c) {
        // the library ends its text with a NUL, which stays when the answer is short
        TextoECF::escrever(buffer, resposta(c.e) + '\0');
        return D::Feito;
    }, {{&buffer}, {}});
}

// ---- port and status

int SimuladorECF::AbrePortaSerial()
{
    return executar(QStringLiteral("AbrePortaSerial"), {}, [this](Contexto& c) {
        if (c.e.falhas.portaIndisponivel)
            return PortaFechada;
        // Kept in the object and not in the state file: a new object starts by opening the port,
        // even when another process has it open on the same folder.
        m_portaAberta = true;
        return D::Feito;
    });
}

int SimuladorECF::FechaPortaSerial()
{
    return executar(QStringLiteral("FechaPortaSerial"), {}, [this](Contexto&) {
        // Closing a port that is already closed also succeeds.
        m_portaAberta = false;
        return D::Feito;
    });
}

// Reports the status the last command left in the state, which may have been another process's
// command. despachar does not clear it here, so asking twice gives the same values.
int SimuladorECF::RetornoImpressora(qint16& ack, qint16& st1, qint16& st2)
{
    return executar(QStringLiteral("RetornoImpressora"), {}, [&](Contexto& c) {
        ack = 6;
        st1 = static_cast<qint16>(c.e.st1);
        st2 = static_cast<qint16>(c.e.st2);
        return D::Feito;
    }, {{}, {&ack, &st1, &st2}});
}

// Answers from the paper as it is now, not from the last command. An injected status does not show
// here; since this call counts as a command, it uses that status up and the next RetornoImpressora
// reports it.
int SimuladorECF::VerificaEstadoImpressora(qint16& ack, qint16& st1, qint16& st2)
{
    return executar(QStringLiteral("VerificaEstadoImpressora"), {}, [&](Contexto& c) {
        const EstadoPapelECF papel = c.e.papel();
        ack = 6;
        st1 = static_cast<qint16>(papel == EstadoPapelECF::Fim ? 128 : papel == EstadoPapelECF::Pouco ? 64 : 0);
        st2 = 0;
        return D::Feito;
    }, {{}, {&ack, &st1, &st2}});
}

int SimuladorECF::VerificaImpressoraLigada()
{
    // Reaching the action already means that the port is open and the printer is on; the answer -6
    // comes from despachar.
    return executar(QStringLiteral("VerificaImpressoraLigada"), {}, [](Contexto&) { return D::Feito; });
}

int SimuladorECF::ResetaImpressora()
{
    // Leaves the day and any open document alone; what changes is the status, cleared by despachar
    // as for other commands.
    return executar(QStringLiteral("ResetaImpressora"), {}, [](Contexto&) { return D::Feito; });
}

int SimuladorECF::VerificaTipoImpressora(QByteArray& tipo)
{
    return executar(QStringLiteral("VerificaTipoImpressora"), {}, [&](Contexto& c) {
        // Replaces the whole buffer, so its length becomes that of the number; the queries using
        // TextoECF::escrever write into the caller's buffer instead.
        tipo = QByteArray::number(c.e.tipoImpressora);
        return D::Feito;
    }, {{&tipo}, {}});
}

int SimuladorECF::MonitoramentoPapel(QByteArray& linhas)
{
    return executar(QStringLiteral("MonitoramentoPapel"), {}, [&](Contexto& c) {
        linhas = QByteArray::number(c.e.linhasAposPoucoPapel);
        return D::Feito;
    }, {{&linhas}, {}});
}

// ---- programming

int SimuladorECF::ProgramaHorarioVerao()
{
    return executar(QStringLiteral("ProgramaHorarioVerao"), {},
                    [](Contexto& c) { return c.dispositivo.alternarHorarioVerao(); });
}

int SimuladorECF::AlteraSimboloMoeda(const QByteArray& simbolo)
{
    return executar(QStringLiteral("AlteraSimboloMoeda"), {simbolo}, [&](Contexto& c) {
        // The length counts Windows-1252 bytes, and a symbol of blanks alone is refused. The
        // accepted text is stored as it came, without trimming.
        if (simbolo.trimmed().isEmpty() || simbolo.size() > 2)
            return D::ParametroInvalido;
        return c.dispositivo.programar([&](EstadoECF& e) { e.simboloMoeda = texto(simbolo); });
    });
}

int SimuladorECF::ProgramaAliquota(const QByteArray& aliquota, qint16 vinculo)
{
    return executar(QStringLiteral("ProgramaAliquota"), {aliquota, QByteArray::number(vinculo)}, [&](Contexto& c) {
        // The rate is exactly four digits, such as "1700"; "17,00" is refused by its length before
        // the printer sees it.
        if (aliquota.size() != 4 || !TextoECF::inteiro(aliquota) || (vinculo != 0 && vinculo != 1))
            return D::ParametroInvalido;
        return c.dispositivo.programarAliquota(texto(aliquota), vinculo == 1);
    });
}

int SimuladorECF::NomeiaTotalizadorNaoSujeitoIcms(qint16 indice, const QByteArray& nome)
{
    return executar(QStringLiteral("NomeiaTotalizadorNaoSujeitoIcms"), {QByteArray::number(indice), nome},
                    [&](Contexto& c) { return c.dispositivo.nomearTotalizador(indice, texto(nome)); });
}

int SimuladorECF::ProgramaArredondamento()
{
    return executar(QStringLiteral("ProgramaArredondamento"), {}, [](Contexto& c) {
        // Only turns the setting on, so a second call changes nothing.
        c.e.arredondamento = true;
        return D::Feito;
    });
}

namespace {

// A setting of the printer that takes a number in a range.
int ajustar(EstadoECF& e, int valor, int minimo, int maximo, int EstadoECF::*campo)
{
    if (valor < minimo || valor > maximo)
        return D::ParametroInvalido;
    e.*campo = valor;
    return D::Feito;
}

// The on/off counterpart of ajustar. Values other than 0 and 1 are refused, not taken as true.
int ligar(EstadoECF& e, int valor, bool EstadoECF::*campo)
{
    if (valor != 0 && valor != 1)
        return D::ParametroInvalido;
    e.*campo = valor == 1;
    return D::Feito;
}

}  // namespace

int SimuladorECF::LinhasEntreCupons(qint16 linhas)
{
    return executar(QStringLiteral("LinhasEntreCupons"), {QByteArray::number(linhas)},
                    [&](Contexto& c) { return ajustar(c.e, linhas, 0, 10, &EstadoECF::linhasEntreCupons); });
}

int SimuladorECF::ForcaImpactoAgulhas(qint16 forca)
{
    return executar(QStringLiteral("ForcaImpactoAgulhas"), {QByteArray::number(forca)},
                    [&](Contexto& c) { return ajustar(c.e, forca, 1, 3, &EstadoECF::impactoAgulhas); });
}

int SimuladorECF::HabilitaDesabilitaRetornoEstendidoMFD(const QByteArray& flag)
{
    return executar(QStringLiteral("HabilitaDesabilitaRetornoEstendidoMFD"), {flag}, [&](Contexto& c) {
        // Compared as text first, because toInt gives 0 for text that is not a number and ligar
        // would take that as a request to turn the setting off.
        if (flag != "0" && flag != "1")
            return D::ParametroInvalido;
        return ligar(c.e, flag.toInt(), &EstadoECF::retornoEstendido);
    });
}

int SimuladorECF::VerificaCancelamentoCupom2HorasMFD(QByteArray& flag)
{
    return executar(QStringLiteral("VerificaCancelamentoCupom2HorasMFD"), {}, [&](Contexto& c) {
        TextoECF::escrever(flag, c.e.cancelamento2Horas ? "1" : "0");
        return D::Feito;
    }, {{&flag}, {}});
}

int SimuladorECF::AtivaDesativaCancelamentoCupom2HorasMFD(qint16 ativar)
{
    return executar(QStringLiteral("AtivaDesativaCancelamentoCupom2HorasMFD"), {QByteArray::number(ativar)},
                    [&](Contexto& c) { return ligar(c.e, ativar, &EstadoECF::cancelamento2Horas); });
}

int SimuladorECF::AtivaDesativaVendaUmaLinhaMFD(qint16 ativar)
{
    return executar(QStringLiteral("AtivaDesativaVendaUmaLinhaMFD"), {QByteArray::number(ativar)},
                    [&](Contexto& c) { return ligar(c.e, ativar, &EstadoECF::vendaUmaLinha); });
}

// ---- fiscal coupon

int SimuladorECF::AbreCupom(const QByteArray& cnpjCpf)
{
    // Goes the same way as AbreCupomMFD, with empty name and address.
    return executar(QStringLiteral("AbreCupom"), {cnpjCpf},
                    [&](Contexto& c) { return c.dispositivo.abrirCupom(texto(cnpjCpf), {}, {}); });
}

int SimuladorECF::AbreCupomMFD(const QByteArray& cnpjCpf, const QByteArray& nome, const QByteArray& endereco)
{
    return executar(QStringLiteral("AbreCupomMFD"), {cnpjCpf, nome, endereco}, [&](Contexto& c) {
        return c.dispositivo.abrirCupom(texto(cnpjCpf), texto(nome), texto(endereco));
    });
}

namespace {

// Fills only what the caller sends. The number, tax and value of the item keep their defaults
// here, and the tax is handed to venderItem apart. The code is trimmed; the description and unit
// are kept as sent.
ItemCupomECF item(const QByteArray& codigo, const QByteArray& descricao, qint64 quantidade, qint64 unitario,
                  const QByteArray& unidade)
{
    ItemCupomECF i;
    i.codigo = texto(codigo).trimmed();
    i.descricao = texto(descricao);
    i.quantidadeMilesimos = quantidade;
    i.unitarioMilesimos = unitario;
    i.unidade = texto(unidade);
    return i;
}

// Cents of an amount written "00,00".
std::optional<qint64> centavos(const QByteArray& texto)
{
    const auto m = TextoECF::milesimos(texto);
    // A fraction of a cent is refused, not rounded: "12,34" is 12340 thousandths and gives 1234,
    // while "0,005" is 5 thousandths and gives nothing.
    if (!m || *m % 10 != 0)
        return std::nullopt;
    return *m / 10;
}

}  // namespace

int SimuladorECF::VendeItemDepartamento(const QByteArray& codigo, const QByteArray& descricao,
                                        const QByteArray& aliquota, const QByteArray& valorUnitario,
                                        const QByteArray& quantidade, const QByteArray& acrescimo,
                                        const QByteArray& desconto, const QByteArray& indiceDepartamento,
                                        const QByteArray& unidade)
{
    return executar(QStringLiteral("VendeItemDepartamento"),
                    {codigo, descricao, aliquota, valorUnitario, quantidade, acrescimo, desconto, indiceDepartamento,
                     unidade},
                    [&](Contexto& c) {
        // Price and quantity stay in thousandths, as ItemCupomECF holds them, while surcharge and
        // discount become cents. The department is only checked to be from 1 to 99. One text that
        // cannot be read refuses the whole sale before the printer is touched.
        const auto unitario = TextoECF::milesimos(valorUnitario);
        const auto qtd = TextoECF::milesimos(quantidade);
        const auto acr = centavos(acrescimo);
        const auto desc = centavos(desconto);
        const auto departamento = TextoECF::inteiro(indiceDepartamento);
        if (!unitario || !qtd || !acr || !desc || !departamento || *departamento < 1 || *departamento > 99
            || unidade.size() > 2)
            return D::ParametroInvalido;
        return c.dispositivo.venderItem(item(codigo, descricao, *qtd, *unitario, unidade), texto(aliquota), *acr, *desc);
    });
}

int SimuladorECF::VendeItem(const QByteArray& codigo, const QByteArray& descricao, const QByteArray& aliquota,
                            const QByteArray& tipoQuantidade, const QByteArray& quantidade, qint16 casasDecimais,
                            const QByteArray& valorUnitario, const QByteArray& tipoDesconto,
                            const QByteArray& desconto)
{
    return executar(QStringLiteral("VendeItem"),
                    {codigo, descricao, aliquota, tipoQuantidade, quantidade, QByteArray::number(casasDecimais),
                     valorUnitario, tipoDesconto, desconto},
                    [&](Contexto& c) {
        // "I": whole units; "F": thousandths, "0002500" being 2.5
        const bool fracionaria = tipoQuantidade == "F";
        std::optional<qint64> qtd = TextoECF::inteiro(quantidade);
        // Brings both kinds to thousandths: "I" with "3" becomes 3000, "F" with "0002500" is
        // already 2500.
        if (qtd && !fracionaria)
            *qtd *= 1000;
        const auto unitario = TextoECF::milesimos(valorUnitario);
        const auto desc = TextoECF::milesimos(desconto);
        // An unknown quantity type passes the multiplication above but is refused here, before its
        // value is used. casasDecimais must be 2 or 3; the price is read by milesimos either way.
        if ((tipoQuantidade != "I" && !fracionaria) || !qtd || !unitario || !desc
            || (casasDecimais != 2 && casasDecimais != 3) || (tipoDesconto != "$" && tipoDesconto != "%"))
            return D::ParametroInvalido;
        ItemCupomECF i = item(codigo, descricao, *qtd, *unitario, "UN");
        // Thousandths times thousandths are millionths, and dividing by 10000 leaves cents with
        // the rest cut off. 2.5 units at 3.990 are 2500 * 3990 / 10000 = 997.
        const qint64 bruto = *qtd * *unitario / 10000;
        // A percentage is in thousandths too, so 10% is 10000 and 997 * 10000 / 100000 gives 99
        // cents. An amount of "1,50" is 1500 thousandths, or 150 cents. Divisions cut off the
        // rest.
        const qint64 descontoCentavos = tipoDesconto == "%" ? bruto * *desc / 100000 : *desc / 10;
        return c.dispositivo.venderItem(i, texto(aliquota), 0, descontoCentavos);
    });
}

int SimuladorECF::CancelaItemAnterior()
{
    // Zero tells cancelarItem to take the last item; numbered items start at 1.
    return executar(QStringLiteral("CancelaItemAnterior"), {}, [](Contexto& c) { return c.dispositivo.cancelarItem(0); });
}

int SimuladorECF::CancelaItemGenerico(const QByteArray& numeroItem)
{
    return executar(QStringLiteral("CancelaItemGenerico"), {numeroItem}, [&](Contexto& c) {
        const auto n = TextoECF::inteiro(numeroItem);
        // "000" must be refused here, since 0 handed to cancelarItem would cancel the last item.
        // The number takes three digits: "007" is accepted and "7" is not.
        if (numeroItem.size() != 3 || !n || *n == 0)
            return D::ParametroInvalido;
        return c.dispositivo.cancelarItem(static_cast<int>(*n));
    });
}

int SimuladorECF::IniciaFechamentoCupom(const QByteArray& acrescimoDesconto, const QByteArray& tipo,
                                        const QByteArray& valor)
{
    return executar(QStringLiteral("IniciaFechamentoCupom"), {acrescimoDesconto, tipo, valor}, [&](Contexto& c) {
        const auto m = TextoECF::milesimos(valor);
        if ((acrescimoDesconto != "A" && acrescimoDesconto != "D") || (tipo != "$" && tipo != "%") || !m)
            return D::ParametroInvalido;
        // The value goes on in thousandths for both kinds, with a flag saying which: "5,00" is
        // 5000, either 5% or 5.00 in money.
        return c.dispositivo.iniciarFechamento(acrescimoDesconto == "A", tipo == "%", *m);
    });
}

int SimuladorECF::EfetuaFormaPagamento(const QByteArray& forma, const QByteArray& valorCentavos)
{
    return executar(QStringLiteral("EfetuaFormaPagamento"), {forma, valorCentavos}, [&](Contexto& c) {
        // Cents without a comma, unlike the sale's amounts: "1500" pays 15.00.
        const auto v = TextoECF::inteiro(valorCentavos);
        if (!v || forma.size() > 16)
            return D::ParametroInvalido;
        return c.dispositivo.efetuarPagamento(texto(forma), *v);
    });
}

int SimuladorECF::ValorPagoUltimoCupom(QByteArray& valor)
{
    // Before the first coupon the answer is zeros. Afterwards it is the sum of the payments of the
    // coupon in progress or of the last one.
    return responder(QStringLiteral("ValorPagoUltimoCupom"), valor,
                     [](const EstadoECF& e) { return valor14(e.haCupom ? e.cupom.pago() : 0); });
}

int SimuladorECF::TerminaFechamentoCupom(const QByteArray& mensagem)
{
    return executar(QStringLiteral("TerminaFechamentoCupom"), {mensagem},
                    [&](Contexto& c) { return c.dispositivo.terminarFechamento(texto(mensagem)); });
}

int SimuladorECF::CancelaCupom()
{
    return executar(QStringLiteral("CancelaCupom"), {}, [](Contexto& c) { return c.dispositivo.cancelarCupom(); });
}

// ---- readings and the day

int SimuladorECF::LeituraX()
{
    return executar(QStringLiteral("LeituraX"), {}, [](Contexto& c) { return c.dispositivo.leituraX(); });
}

int SimuladorECF::ImprimeConfiguracoesImpressora()
{
    return executar(QStringLiteral("ImprimeConfiguracoesImpressora"), {},
                    [](Contexto& c) { return c.dispositivo.configuracao(); });
}

int SimuladorECF::ReducaoZ(const QByteArray& data, const QByteArray& hora)
{
    return executar(QStringLiteral("ReducaoZ"), {data, hora}, [&](Contexto& c) {
        // Date and time must be well formed but go no further: reducaoZ takes no arguments and
        // works on the printer's own clock.
        if (!TextoECF::data(data) || !TextoECF::hora(hora))
            return D::ParametroInvalido;
        return c.dispositivo.reducaoZ();
    });
}

namespace {

// A reading of the fiscal memory between two dates ("dd/mm/yy").
using Faixa = std::function<bool(const ReducaoZECF&)>;

std::optional<Faixa> faixaDeDatas(const QByteArray& inicial, const QByteArray& final_)
{
    const auto de = TextoECF::data(inicial);
    const auto ate = TextoECF::data(final_);
    // Both ends are included, so equal dates select one day; dates in reverse order are refused,
    // not swapped.
    if (!de || !ate || *de > *ate)
        return std::nullopt;
    // The limits are copied into the filter because de and ate end with this function, while the
    // filter is used afterwards.
    return Faixa([de = *de, ate = *ate](const ReducaoZECF& r) { return r.movimento >= de && r.movimento <= ate; });
}

// The same by reduction number: "0003" and "0005" select reductions 3, 4 and 5.
std::optional<Faixa> faixaDeReducoes(const QByteArray& inicial, const QByteArray& final_)
{
    const auto de = TextoECF::inteiro(inicial);
    const auto ate = TextoECF::inteiro(final_);
    if (!de || !ate || *de > *ate)
        return std::nullopt;
    return Faixa([de = *de, ate = *ate](const ReducaoZECF& r) { return r.crz >= de && r.crz <= ate; });
}

bool tipoDeLeitura(const QByteArray& tipo)
{
    return tipo == "c" || tipo == "s";
}

int leituraPorData(DispositivoECF& d, const QByteArray& inicial, const QByteArray& final_, const QString& titulo)
{
    const auto faixa = faixaDeDatas(inicial, final_);
    return faixa ? d.leituraMemoriaFiscal(titulo, *faixa) : D::ParametroInvalido;
}

}  // namespace

int SimuladorECF::LeituraMemoriaFiscalData(const QByteArray& inicial, const QByteArray& final_)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalData"), {inicial, final_}, [&](Contexto& c) {
        return leituraPorData(c.dispositivo, inicial, final_, QStringLiteral("LEITURA DA MEMÓRIA FISCAL"));
    });
}

int SimuladorECF::LeituraMemoriaFiscalReducao(const QByteArray& inicial, const QByteArray& final_)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalReducao"), {inicial, final_}, [&](Contexto& c) {
        const auto de = TextoECF::inteiro(inicial);
        const auto ate = TextoECF::inteiro(final_);
        if (!de || !ate || *de > *ate)
            return D::ParametroInvalido;
        return c.dispositivo.leituraMemoriaFiscal(QStringLiteral("LEITURA DA MEMÓRIA FISCAL"),
                                                  [&](const ReducaoZECF& r) { return r.crz >= *de && r.crz <= *ate; });
    });
}

int SimuladorECF::LeituraMemoriaFiscalDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                              const QByteArray& tipo)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalDataMFD"), {inicial, final_, tipo}, [&](Contexto& c) {
        if (tipo != "c" && tipo != "s")
            return D::ParametroInvalido;
        // The type changes only the printed title; the same reductions are selected for "c" and
        // "s".
        return leituraPorData(c.dispositivo, inicial, final_,
                              tipo == "c" ? QStringLiteral("LEITURA DA MEMÓRIA FISCAL COMPLETA")
                                          : QStringLiteral("LEITURA DA MEMÓRIA FISCAL SIMPLIFICADA"));
    });
}

int SimuladorECF::RelatorioTipo60Mestre()
{
    return executar(QStringLiteral("RelatorioTipo60Mestre"), {}, [this](Contexto& c) {
        const int codigo = c.dispositivo.relatorioTipo60(QStringLiteral("RELATÓRIO TIPO 60 MESTRE"));
        // The report is printed first, and the file is written only after the printer accepted the
        // command; ultimoDia is not asked for before that.
        if (!aceito(codigo))
            return codigo;
        const bool gravou = RetornoECF::gravar(arquivoRetorno(), RetornoECF::mestre(c.dispositivo.ultimoDia(), c.e.caixa));
        // A file that cannot be written gives -8, but the report stays printed: atender saves the
        // state and the tape whatever the code.
        return gravou ? codigo : ArquivoNaoGravado;
    });
}

int SimuladorECF::RelatorioTipo60Analitico()
{
    return executar(QStringLiteral("RelatorioTipo60Analitico"), {}, [this](Contexto& c) {
        const int codigo = c.dispositivo.relatorioTipo60(QStringLiteral("RELATÓRIO TIPO 60 ANALÍTICO"));
        if (!aceito(codigo))
            return codigo;
        // Beside the day, the analytic report needs the serial number; the register number serves
        // as equipment number in both reports.
        const bool gravou = RetornoECF::gravar(arquivoRetorno(),
                                               RetornoECF::analitico(c.dispositivo.ultimoDia(), c.e.serie, c.e.caixa));
        return gravou ? codigo : ArquivoNaoGravado;
    });
}

int SimuladorECF::DataHoraReducao(QByteArray& data, QByteArray& hora)
{
    return executar(QStringLiteral("DataHoraReducao"), {}, [&](Contexto& c) {
        // The fiscal memory grows at its end, so its last record is the latest reduction. With
        // none recorded, date and time are six zeros each.
        const QDateTime z = c.e.memoriaFiscal.empty() ? QDateTime() : c.e.memoriaFiscal.back().emissao;
        TextoECF::escrever(data, z.isValid() ? z.toString(QStringLiteral("ddMMyy")).toLatin1() : "000000");
        TextoECF::escrever(hora, z.isValid() ? z.toString(QStringLiteral("HHmmss")).toLatin1() : "000000");
        return D::Feito;
    }, {{&data, &hora}, {}});
}


// Sends a reading to the return file instead of to paper, replacing what an earlier report or
// reading left there. Which reductions enter is decided by faixa.
int SimuladorECF::gravarLeitura(const EstadoECF& e, const std::function<bool(const ReducaoZECF&)>& faixa)
{
    return RetornoECF::gravar(arquivoRetorno(), ArquivosFiscaisECF::leituraSerial(e, faixa)) ? D::Feito
                                                                                              : ArquivoNaoGravado;
}

int SimuladorECF::LeituraMemoriaFiscalSerialReducao(const QByteArray& inicial, const QByteArray& final_)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalSerialReducao"), {inicial, final_}, [&](Contexto& c) {
        const auto faixa = faixaDeReducoes(inicial, final_);
        return faixa ? gravarLeitura(c.e, *faixa) : D::ParametroInvalido;
    });
}

int SimuladorECF::LeituraMemoriaFiscalSerialData(const QByteArray& inicial, const QByteArray& final_)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalSerialData"), {inicial, final_}, [&](Contexto& c) {
        const auto faixa = faixaDeDatas(inicial, final_);
        return faixa ? gravarLeitura(c.e, *faixa) : D::ParametroInvalido;
    });
}

int SimuladorECF::LeituraMemoriaFiscalSerialDataMFD(const QByteArray& inicial, const QByteArray& final_,
                                                    const QByteArray& tipo)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalSerialDataMFD"), {inicial, final_, tipo}, [&](Contexto& c) {
        const auto faixa = faixaDeDatas(inicial, final_);
        // The type is checked before anything is written, so a wrong one leaves the earlier return
        // file alone.
        return faixa && tipoDeLeitura(tipo) ? gravarLeitura(c.e, *faixa) : D::ParametroInvalido;
    });
}

int SimuladorECF::LeituraMemoriaFiscalReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                                 const QByteArray& tipo)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalReducaoMFD"), {inicial, final_, tipo}, [&](Contexto& c) {
        const auto faixa = faixaDeReducoes(inicial, final_);
        if (!faixa || !tipoDeLeitura(tipo))
            return D::ParametroInvalido;
        return c.dispositivo.leituraMemoriaFiscal(QStringLiteral("LEITURA DA MEMÓRIA FISCAL"), *faixa);
    });
}

int SimuladorECF::LeituraMemoriaFiscalSerialReducaoMFD(const QByteArray& inicial, const QByteArray& final_,
                                                       const QByteArray& tipo)
{
    return executar(QStringLiteral("LeituraMemoriaFiscalSerialReducaoMFD"), {inicial, final_, tipo},
                    [&](Contexto& c) {
                        const auto faixa = faixaDeReducoes(inicial, final_);
                        return faixa && tipoDeLeitura(tipo) ? gravarLeitura(c.e, *faixa) : D::ParametroInvalido;
                    });
}

int SimuladorECF::DadosUltimaReducaoMFD(QByteArray& dados)
{
    return responder(QStringLiteral("DadosUltimaReducaoMFD"), dados,
                     [](const EstadoECF& e) { return ArquivosFiscaisECF::dadosUltimaReducao(e); });
}

int SimuladorECF::FlagsFiscais3MFD(qint16& flags)
{
    // 16: this printer takes a discount on service-tax items.
    return executar(QStringLiteral("FlagsFiscais3MFD"), {}, [&](Contexto&) {
        flags = 16;
        return D::Feito;
    }, {{}, {&flags}});
}

QString SimuladorECF::caminhoLocal(const QByteArray& caminho) const
{
    const QString windows = texto(caminho);
    if (!windows.startsWith(QLatin1String("C:"), Qt::CaseInsensitive))
        return windows;
    // Only the two characters "C:" are dropped: "C:\MFD\a.txt" leaves "\MFD\a.txt", which is
    // joined to the folder standing for the drive. Other paths are used as they came.
    return Caminhos::juntar(m_raizDrive.isEmpty() ? Caminhos::raizDrive() : m_raizDrive, windows.mid(2));
}

namespace {

// A text file the printer wrote before, line by line; nothing when unreadable.
std::optional<QStringList> lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Undoes what RetornoECF::gravar wrote. Blank lines are dropped, including the one after the
    // last CR LF; an empty file gives an empty list, which differs from nothing.
    return texto(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Common ending of the downloads: no lines means that the request was refused, and nothing is
// written then.
int gravado(const QString& caminho, const std::optional<QStringList>& linhas)
{
    if (!linhas)
        return D::ParametroInvalido;
    return RetornoECF::gravar(caminho, *linhas) ? D::Feito : ArquivoNaoGravado;
}

}  // namespace

int SimuladorECF::DownloadMF(const QByteArray& arquivo)
{
    return executar(QStringLiteral("DownloadMF"), {arquivo}, [&](Contexto& c) {
        return gravado(caminhoLocal(arquivo), ArquivosFiscaisECF::downloadMF(c.e));
    });
}

int SimuladorECF::DownloadMFD(const QByteArray& arquivo, const QByteArray& tipo, const QByteArray& inicial,
                              const QByteArray& final_, const QByteArray& usuario)
{
    return executar(QStringLiteral("DownloadMFD"), {arquivo, tipo, inicial, final_, usuario}, [&](Contexto& c) {
        return gravado(caminhoLocal(arquivo), ArquivosFiscaisECF::downloadMFD(c.e, tipo, inicial, final_, usuario));
    });
}

int SimuladorECF::FormatoDadosMFD(const QByteArray& origem, const QByteArray& destino, const QByteArray& formato,
                                  const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final_,
                                  const QByteArray& usuario)
{
    return executar(QStringLiteral("FormatoDadosMFD"), {origem, destino, formato, tipo, inicial, final_, usuario},
                    [&](Contexto&) {
                        // Works from a file downloaded earlier, not from the printer's present
                        // state. A source that cannot be read gives the same -8 as a target that
                        // cannot be written.
                        const auto download = lerArquivo(caminhoLocal(origem));
                        if (!download)
                            return ArquivoNaoGravado;
                        return gravado(caminhoLocal(destino), ArquivosFiscaisECF::formatar(*download));
                    });
}

int SimuladorECF::GeraRegistrosCAT52MFDEx(QByteArray& arquivo, QByteArray& data, QByteArray& destino)
{
    // The three buffers are inputs, copied here for the journal, and are also listed as outputs so
    // that an injected answer can reach them. The journal therefore shows them twice, before and
    // after.
    const QList<QByteArray> argumentos{arquivo, data, destino};
    return executar(QStringLiteral("GeraRegistrosCAT52MFDEx"), argumentos, [&](Contexto&) {
        const QDate dia = QDate::fromString(texto(data), QStringLiteral("dd/MM/yyyy"));
        const auto download = lerArquivo(caminhoLocal(arquivo));
        // An invalid date is reported ahead of an unreadable file, although the file is read
        // first. The date must have the form "31/12/2024".
        if (!dia.isValid())
            return D::ParametroInvalido;
        if (!download)
            return ArquivoNaoGravado;
        return gravado(caminhoLocal(destino), ArquivosFiscaisECF::cat52(*download, dia));
    }, {{&arquivo, &data, &destino}, {}});
}

// ---- non-fiscal documents and drawer

int SimuladorECF::Sangria(const QByteArray& valorCentavos)
{
    return executar(QStringLiteral("Sangria"), {valorCentavos}, [&](Contexto& c) {
        // Whole cents, at most 13 digits, whereas Suprimento takes its amount with a comma.
        const auto v = TextoECF::inteiro(valorCentavos);
        if (!v || valorCentavos.size() > 13)
            return D::ParametroInvalido;
        return c.dispositivo.sangria(*v);
    });
}

int SimuladorECF::Suprimento(const QByteArray& valor, QByteArray& forma)
{
    const QByteArray formaRecebida = forma;
    return executar(QStringLiteral("Suprimento"), {valor, formaRecebida}, [&](Contexto& c) {
        const auto v = centavos(valor);
        if (!v || valor.size() > 14)
            return D::ParametroInvalido;
        // suprimento receives nome as a variable it may change, and the result goes back to the
        // caller even when the command is refused. forma is not among the outputs, so the journal
        // shows it as received and an injected answer does not touch it.
        QString nome = texto(forma);
        const int codigo = c.dispositivo.suprimento(*v, nome);
        forma = Cp1252::codificarComSubstituicao(nome);
        return codigo;
    });
}

int SimuladorECF::AbreComprovanteNaoFiscalVinculado(QByteArray& forma, const QByteArray& valor,
                                                    const QByteArray& numeroCupom)
{
    const QByteArray formaRecebida = forma;
    return executar(QStringLiteral("AbreComprovanteNaoFiscalVinculado"), {formaRecebida, valor, numeroCupom},
                    [&](Contexto& c) {
        // A blank value or coupon number means that it was not given and goes on as nothing.
        const auto v = valor.trimmed().isEmpty() ? std::optional<qint64>() : centavos(valor);
        const auto coo = numeroCupom.trimmed().isEmpty() ? std::optional<qint64>() : TextoECF::inteiro(numeroCupom);
        // Tells blank from malformed, since both are empty optionals by now: "" is accepted, while
        // "12,345" is refused because it has a fraction of a cent.
        if ((!valor.trimmed().isEmpty() && !v) || (!numeroCupom.trimmed().isEmpty() && !coo))
            return D::ParametroInvalido;
        QString nome = texto(forma);
        const int codigo = c.dispositivo.abrirVinculado(
            nome, v, coo ? std::optional<int>(static_cast<int>(*coo)) : std::nullopt);
        forma = Cp1252::codificarComSubstituicao(nome);
        return codigo;
    });
}

namespace {

int usar(DispositivoECF& d, DocumentoECF documento, const QByteArray& texto_, int maximo)
{
    // A text too long is refused whole, before anything is printed. The limit counts bytes and
    // comes from the caller, as the plain and TEF functions have different ones.
    if (texto_.size() > maximo)
        return D::ParametroInvalido;
    return d.usarDocumento(documento, texto(texto_));
}

}  // namespace

int SimuladorECF::UsaComprovanteNaoFiscalVinculado(const QByteArray& texto_)
{
    return executar(QStringLiteral("UsaComprovanteNaoFiscalVinculado"), {texto_}, [&](Contexto& c) {
        return usar(c.dispositivo, DocumentoECF::Vinculado, texto_, MaximoTextoVinculado);
    });
}

int SimuladorECF::UsaComprovanteNaoFiscalVinculadoTEF(const QByteArray& texto_)
{
    return executar(QStringLiteral("UsaComprovanteNaoFiscalVinculadoTEF"), {texto_}, [&](Contexto& c) {
        return usar(c.dispositivo, DocumentoECF::Vinculado, texto_, MaximoTextoVinculadoTEF);
    });
}

int SimuladorECF::FechaComprovanteNaoFiscalVinculado()
{
    return executar(QStringLiteral("FechaComprovanteNaoFiscalVinculado"), {},
                    [](Contexto& c) { return c.dispositivo.fecharDocumento(DocumentoECF::Vinculado); });
}

int SimuladorECF::RelatorioGerencial(const QByteArray& texto_)
{
    return executar(QStringLiteral("RelatorioGerencial"), {texto_}, [&](Contexto& c) {
        if (texto_.size() > MaximoTextoVinculadoTEF)
            return D::ParametroInvalido;
        return c.dispositivo.relatorioGerencial(texto(texto_));
    });
}

int SimuladorECF::FechaRelatorioGerencial()
{
    return executar(QStringLiteral("FechaRelatorioGerencial"), {},
                    [](Contexto& c) { return c.dispositivo.fecharDocumento(DocumentoECF::Gerencial); });
}

int SimuladorECF::RelatorioGerencialTEF(QByteArray& texto_)
{
    const QByteArray recebido = texto_;
    return executar(QStringLiteral("RelatorioGerencialTEF"), {recebido}, [&](Contexto& c) {
        if (recebido.size() > MaximoTextoVinculadoTEF)
            return D::ParametroInvalido;
        // A TEF text goes into the linked voucher while one is open.
        if (c.e.documentoAberto() == DocumentoECF::Vinculado)
            return c.dispositivo.usarDocumento(DocumentoECF::Vinculado, texto(recebido));
        return c.dispositivo.relatorioGerencial(texto(recebido));
    });
}

int SimuladorECF::FinalizaModoTEF()
{
    // Succeeds without touching the documents, yet still needs an open port and a printer turned
    // on, as despachar checks before the action.
    return executar(QStringLiteral("FinalizaModoTEF"), {}, [](Contexto&) { return D::Feito; });
}

int SimuladorECF::AcionaGaveta()
{
    return executar(QStringLiteral("AcionaGaveta"), {}, [](Contexto& c) {
        c.e.gavetaAberta = true;
        return D::Feito;
    });
}

int SimuladorECF::VerificaEstadoGaveta(qint16& estado)
{
    return executar(QStringLiteral("VerificaEstadoGaveta"), {}, [&](Contexto& c) {
        // The answer is reversed against the field: 0 for an open drawer, 1 for a closed one.
        estado = c.e.gavetaAberta ? 0 : 1;
        return D::Feito;
    }, {{}, {&estado}});
}

// ---- queries

int SimuladorECF::FlagsFiscais(qint16& flags)
{
    return executar(QStringLiteral("FlagsFiscais"), {}, [&](Contexto& c) {
        flags = static_cast<qint16>(c.dispositivo.flags());
        return D::Feito;
    }, {{}, {&flags}});
}

int SimuladorECF::NumeroSerie(QByteArray& serie)
{
    return responder(QStringLiteral("NumeroSerie"), serie, [](const EstadoECF& e) {
        return Cp1252::codificarComSubstituicao(e.serie.left(TamanhoNumeroSerie));
    });
}

int SimuladorECF::NumeroLoja(QByteArray& loja)
{
    return responder(QStringLiteral("NumeroLoja"), loja,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.loja, TamanhoContador4); });
}

int SimuladorECF::NumeroCaixa(QByteArray& caixa)
{
    return responder(QStringLiteral("NumeroCaixa"), caixa,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.caixa, TamanhoContador4); });
}

namespace {

// A named total: the payment form's or the non-fiscal totalizer's.
int totalNomeado(QByteArray& valor, const TotalizadorECF* totalizador, int codigoSemNome)
{
    // A null totalizador means that the name is not programmed. The value buffer is then left
    // alone and the caller's code is answered, which differs between forms and non-fiscal
    // totalizers.
    if (!totalizador)
        return codigoSemNome;
    TextoECF::escrever(valor, valor14(totalizador->total));
    return D::Feito;
}

}  // namespace

int SimuladorECF::ValorTotalizadorNaoFiscal(QByteArray& totalizador, QByteArray& valor)
{
    // The name is only read, but it is listed as the first output. An injected answer thus needs
    // two parts, such as "LUZ|100", for the second to reach the value.
    return executar(QStringLiteral("ValorTotalizadorNaoFiscal"), {}, [&](Contexto& c) {
        return totalNomeado(valor, c.dispositivo.naoFiscal(texto(totalizador)), D::ParametroInvalido);
    }, {{&totalizador, &valor}, {}});
}

int SimuladorECF::ValorFormaPagamento(QByteArray& forma, QByteArray& valor)
{
    return executar(QStringLiteral("ValorFormaPagamento"), {}, [&](Contexto& c) {
        return totalNomeado(valor, c.dispositivo.forma(texto(forma)), D::FormaNaoProgramada);
    }, {{&forma, &valor}, {}});
}

int SimuladorECF::Acrescimos(QByteArray& valor)
{
    return responder(QStringLiteral("Acrescimos"), valor, [](const EstadoECF& e) { return valor14(e.dia.acrescimos); });
}

int SimuladorECF::Cancelamentos(QByteArray& valor)
{
    return responder(QStringLiteral("Cancelamentos"), valor, [](const EstadoECF& e) { return valor14(e.dia.cancelamentos); });
}

int SimuladorECF::Descontos(QByteArray& valor)
{
    return responder(QStringLiteral("Descontos"), valor, [](const EstadoECF& e) { return valor14(e.dia.descontos); });
}

int SimuladorECF::SubTotal(QByteArray& valor)
{
    // Uses executar and not responder because the subtotal comes from the device, while responder
    // hands over only the state.
    return executar(QStringLiteral("SubTotal"), {}, [&](Contexto& c) {
        TextoECF::escrever(valor, valor14(c.dispositivo.subTotal()));
        return D::Feito;
    }, {{&valor}, {}});
}

int SimuladorECF::GrandeTotal(QByteArray& valor)
{
    return responder(QStringLiteral("GrandeTotal"), valor,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.gt, TamanhoGrandeTotal); });
}

int SimuladorECF::DataMovimento(QByteArray& data)
{
    return responder(QStringLiteral("DataMovimento"), data, [](const EstadoECF& e) {
        return e.movimento.isValid() ? e.movimento.toString(QStringLiteral("ddMMyy")).toLatin1() : QByteArray("000000");
    });
}

int SimuladorECF::DataHoraImpressora(QByteArray& data, QByteArray& hora)
{
    return executar(QStringLiteral("DataHoraImpressora"), {}, [&](Contexto& c) {
        // Same sum as relogio(), but from the state already read, without locking and reading
        // again during the call.
        const QDateTime agora = Relogio::atual().agoraEmSegundos().addSecs(c.e.deslocamentoSegundos);
        TextoECF::escrever(data, agora.toString(QStringLiteral("ddMMyy")).toLatin1());
        TextoECF::escrever(hora, agora.toString(QStringLiteral("HHmmss")).toLatin1());
        return D::Feito;
    }, {{&data, &hora}, {}});
}

int SimuladorECF::DataHoraUltimoDocumentoMFD(QByteArray& dataHora)
{
    return responder(QStringLiteral("DataHoraUltimoDocumentoMFD"), dataHora, [](const EstadoECF& e) {
        return e.ultimoDocumento.isValid() ? e.ultimoDocumento.toString(QStringLiteral("ddMMyyHHmmss")).toLatin1()
                                           : QByteArray(TamanhoDataHoraDocumento, '0');
    });
}

int SimuladorECF::UltimoItemVendido(QByteArray& item_)
{
    return executar(QStringLiteral("UltimoItemVendido"), {}, [&](Contexto& c) {
        TextoECF::escrever(item_, TextoECF::digitos(c.dispositivo.ultimoItem(), TamanhoContador4));
        return D::Feito;
    }, {{&item_}, {}});
}

int SimuladorECF::NumeroReducoes(QByteArray& reducoes)
{
    // The counters are padded with zeros to a fixed width, four digits here and six for the
    // document counters below; callers read them by position.
    return responder(QStringLiteral("NumeroReducoes"), reducoes,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.crz, TamanhoContador4); });
}

int SimuladorECF::NumeroCuponsCancelados(QByteArray& cancelados)
{
    return responder(QStringLiteral("NumeroCuponsCancelados"), cancelados,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.cancelados, TamanhoContador4); });
}

int SimuladorECF::NumeroOperacoesNaoFiscais(QByteArray& gnf)
{
    return responder(QStringLiteral("NumeroOperacoesNaoFiscais"), gnf,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.gnf, TamanhoContador6); });
}

int SimuladorECF::NumeroCupom(QByteArray& coo)
{
    return responder(QStringLiteral("NumeroCupom"), coo,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.coo, TamanhoContador6); });
}

int SimuladorECF::ContadorCupomFiscalMFD(QByteArray& ccf)
{
    return responder(QStringLiteral("ContadorCupomFiscalMFD"), ccf,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.ccf, TamanhoContador6); });
}

int SimuladorECF::ContadorComprovantesCreditoMFD(QByteArray& cdc)
{
    return responder(QStringLiteral("ContadorComprovantesCreditoMFD"), cdc,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.cdc, TamanhoContador4); });
}

int SimuladorECF::ContadorRelatoriosGerenciaisMFD(QByteArray& grg)
{
    return responder(QStringLiteral("ContadorRelatoriosGerenciaisMFD"), grg,
                     [](const EstadoECF& e) { return TextoECF::digitos(e.grg, TamanhoContador6); });
}

int SimuladorECF::VerificaTotalizadoresParciais(QByteArray& totalizadores)
{
    return responder(QStringLiteral("VerificaTotalizadoresParciais"), totalizadores, [](const EstadoECF& e) {
        QByteArray r;
        // Sixteen fields whether programmed or not: an unused slot gives zeros, so what follows
        // keeps its position. With the three totals after them they take 19 * 14 = 266 bytes,
        // which is why cancellations start at 267.
        for (size_t i = 0; i < 16; ++i)
            r += valor14(i < e.dia.aliquotas.size() ? e.dia.aliquotas[i].total : 0);
        r += valor14(e.dia.isento) + valor14(e.dia.naoTributado) + valor14(e.dia.substituicao);
        // 267 to 378: cancellations, discounts, surcharges and five unused fields
        r += valor14(e.dia.cancelamentos) + valor14(e.dia.descontos) + valor14(e.dia.acrescimos);
        // The zeros fill 309 to 378, so withdrawals stand at 379 to 392, supplies at 393 to 406,
        // and the grand total starts at 407.
        r += QByteArray(5 * TamanhoValor, '0');
        r += valor14(e.sangria) + valor14(e.suprimento) + TextoECF::digitos(e.gt, TamanhoGrandeTotal);
        return r;
    });
}

int SimuladorECF::VerificaIndiceAliquotasIss(QByteArray& indices)
{
    return responder(QStringLiteral("VerificaIndiceAliquotasIss"), indices, [](const EstadoECF& e) {
        QByteArray r;
        for (size_t i = 0; i < e.dia.aliquotas.size(); ++i)
            if (e.dia.aliquotas[i].iss)
                r += TextoECF::digitos(static_cast<qint64>(i) + 1, 2) + ',';
        return r;
    });
}

// ---- identity

namespace {

// For functions with several text outputs, which call executar themselves and so do not get the
// NUL that responder adds.
QByteArray comNulo(const QString& texto)
{
    return Cp1252::codificarComSubstituicao(texto) + '\0';
}

QByteArray dataHora(const QDateTime& momento)
{
    // Always 19 characters and a NUL for a valid date, as in "02/01/2024 09:00:00"; an invalid one
    // gives an empty text and only the NUL.
    return comNulo(momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

}  // namespace

int SimuladorECF::MarcaModeloTipoImpressoraMFD(QByteArray& marca, QByteArray& modelo, QByteArray& tipo)
{
    return executar(QStringLiteral("MarcaModeloTipoImpressoraMFD"), {}, [&](Contexto& c) {
        TextoECF::escrever(marca, comNulo(c.e.marca));
        TextoECF::escrever(modelo, comNulo(c.e.modelo));
        TextoECF::escrever(tipo, comNulo(c.e.tipo));
        return D::Feito;
    }, {{&marca, &modelo, &tipo}, {}});
}

int SimuladorECF::VersaoFirmwareMFD(QByteArray& versao)
{
    return responder(QStringLiteral("VersaoFirmwareMFD"), versao,
                     [](const EstadoECF& e) { return Cp1252::codificarComSubstituicao(e.firmware); });
}

int SimuladorECF::DataHoraGravacaoUsuarioSWBasicoMFAdicional(QByteArray& usuario, QByteArray& softwareBasico,
                                                             QByteArray& letra)
{
    return executar(QStringLiteral("DataHoraGravacaoUsuarioSWBasicoMFAdicional"), {}, [&](Contexto& c) {
        TextoECF::escrever(usuario, dataHora(c.e.gravacaoUsuario));
        TextoECF::escrever(softwareBasico, dataHora(c.e.instalacao));
        TextoECF::escrever(letra, comNulo(c.e.letraMF));
        return D::Feito;
    }, {{&usuario, &softwareBasico, &letra}, {}});
}

int SimuladorECF::CNPJMFD(QByteArray& cnpj)
{
    return responder(QStringLiteral("CNPJMFD"), cnpj,
                     [](const EstadoECF& e) { return codigoDoUsuario(e.cnpj); });
}

int SimuladorECF::InscricaoEstadualMFD(QByteArray& ie)
{
    return responder(QStringLiteral("InscricaoEstadualMFD"), ie,
                     [](const EstadoECF& e) { return codigoDoUsuario(e.ie); });
}
