/*
 * Keeps a profile file as a plain list of text lines and searches that list again for each read or
 * change, with no separate index. carregar() fills the list, definir() and the two delete methods
 * edit it in memory, and salvar() joins it and hands the bytes to GravacaoAtomica. A search first
 * finds the section's range, then a key inside it. Both steps rest on the same line parsers, so a
 * line that parses as neither is passed over by searches yet kept on saving.
 */
#include "ArquivoIni.h"

#include "Cp1252.h"
#include "GravacaoAtomica.h"

#include <QFile>

namespace {

// The name of the section a line opens.
std::optional<QStringView> secaoDaLinha(QStringView linha)
{
    // Text after the first "]" is ignored: "[ A ] x" has its "]" at 4, so mid(1, 3) gives " A "
    // and the name is "A".
    const QStringView t = linha.trimmed();
    const qsizetype fecha = t.indexOf(u']');
    if (!t.startsWith(u'[') || fecha < 0)
        return std::nullopt;
    return t.mid(1, fecha - 1).trimmed();
}

// Both views point into the line that was parsed, so they hold only while that line is unchanged.
struct ChaveValor {
    QStringView chave;
    QStringView valor;
};

std::optional<ChaveValor> chaveDaLinha(QStringView linha)
{
    const QStringView t = linha.trimmed();
    const qsizetype igual = t.indexOf(u'=');
    // indexOf gives -1 without "=" and 0 when nothing stands before it; neither is a key. The
    // first "=" splits, so "K=a=b" has the value "a=b".
    if (igual <= 0 || t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const QStringView chave = t.left(igual).trimmed();
    if (chave.isEmpty())
        return std::nullopt;
    return ChaveValor{chave, t.mid(igual + 1).trimmed()};
}

bool mesmoNome(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool cabeEmUmaLinha(QStringView texto)
{
    // A line break would come back as an extra line on the next load, and a NUL would make
    // carregar() report Corrompido.
    return !texto.contains(u'\r') && !texto.contains(u'\n') && !texto.contains(QChar(u'\0'));
}

bool nomeDeSecaoValido(QStringView secao)
{
    return !secao.trimmed().isEmpty() && cabeEmUmaLinha(secao) && !secao.contains(u']');
}

bool nomeDeChaveValido(QStringView chave)
{
    // The start is tested after trimming because linhaDeChave trims too: " ;K" would be written as
    // ";K" and read back as a comment.
    const QStringView t = chave.trimmed();
    return !t.isEmpty() && cabeEmUmaLinha(chave) && !chave.contains(u'=') && !t.startsWith(u';')
        && !t.startsWith(u'[');
}

QString linhaDeChave(QStringView chave, QStringView valor)
{
    return chave.trimmed().toString() + QLatin1Char('=') + valor.toString();
}

QStringList linhasDe(const QByteArray& bytes)
{
    // An editor may have saved it as UTF-8 with a byte-order mark.
    QStringList linhas = Cp1252::decodificarArquivo(bytes).split(u'\n');
    // split gives at least one element, so last() is valid even for an empty file, which ends as
    // an empty list.
    if (linhas.last().isEmpty())
        linhas.removeLast();  // the line end of the last line
    for (QString& l : linhas) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return linhas;
}

}  // namespace

ArquivoIni::ArquivoIni(QString caminho) : m_caminho(std::move(caminho)) {}

ArquivoIni::Estado ArquivoIni::carregar()
{
    // Cleared before the first return, so a failed load cannot leave the former lines behind.
    m_linhas.clear();
    m_motivo.clear();
    QFile arquivo(m_caminho);
    if (!arquivo.exists())
        return Estado::Ausente;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        m_motivo = arquivo.errorString();
        return Estado::Ilegivel;
    }
    const QByteArray bytes = arquivo.readAll();
    // readAll() has no failure result of its own; error() is what tells a broken read from a whole
    // file.
    if (arquivo.error() != QFileDevice::NoError) {
        m_motivo = arquivo.errorString();
        return Estado::Ilegivel;
    }
    if (bytes.contains('\0')) {
        m_motivo = QStringLiteral("o arquivo contém bytes nulos");
        return Estado::Corrompido;
    }
    m_linhas = linhasDe(bytes);
    return Estado::Lido;
}

bool ArquivoIni::salvar(GravacaoAtomica::Pasta pasta)
{
    m_motivo.clear();
    QString texto;
    // The last line gets its CR LF too, even when the file was loaded without one.
    for (const QString& l : std::as_const(m_linhas))
        texto += l + QStringLiteral("\r\n");
    return GravacaoAtomica::gravar(m_caminho, Cp1252::codificarComSubstituicao(texto), &m_motivo, pasta);
}

std::optional<ArquivoIni::Trecho> ArquivoIni::acharSecao(QStringView secao) const
{
    for (qsizetype i = 0; i < m_linhas.size(); ++i) {
        const auto nome = secaoDaLinha(m_linhas[i]);
        if (!nome || !mesmoNome(*nome, secao.trimmed()))
            continue;
        // fim moves only past non-blank lines, so a new key lands above the blank lines before the
        // next section. For "[A]", "x=1", "", "[B]" the range is 0 to 2; a bare header gives fim
        // just below itself.
        Trecho t{i, i + 1};
        for (qsizetype j = i + 1; j < m_linhas.size() && !secaoDaLinha(m_linhas[j]); ++j) {
            if (!m_linhas[j].trimmed().isEmpty())
                t.fim = j + 1;
        }
        return t;
    }
    return std::nullopt;
}

std::optional<qsizetype> ArquivoIni::acharChave(const Trecho& trecho, QStringView chave) const
{
    for (qsizetype i = trecho.cabecalho + 1; i < trecho.fim; ++i) {
        const auto cv = chaveDaLinha(m_linhas[i]);
        if (cv && mesmoNome(cv->chave, chave.trimmed()))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> ArquivoIni::ler(QStringView secao, QStringView chave, qsizetype limite) const
{
    const auto trecho = acharSecao(secao);
    const auto linha = trecho ? acharChave(*trecho, chave) : std::nullopt;
    if (!linha)
        return std::nullopt;
    // Parsing again cannot fail here, since acharChave returns only lines that chaveDaLinha
    // accepts.
    const QStringView valor = chaveDaLinha(m_linhas[*linha])->valor;
    return (limite < 0 ? valor : valor.left(limite)).toString();
}

bool ArquivoIni::definir(QStringView secao, QStringView chave, QStringView valor)
{
    if (!nomeDeSecaoValido(secao) || !nomeDeChaveValido(chave) || !cabeEmUmaLinha(valor))
        return false;
    const auto trecho = acharSecao(secao);
    if (!trecho) {
        m_linhas << QStringLiteral("[%1]").arg(secao.trimmed()) << linhaDeChave(chave, valor);
        return true;
    }
    // The line is rebuilt whole, so "Cursor = 3" set to 1 becomes "Cursor=1".
    if (const auto linha = acharChave(*trecho, chave)) {
        // The key keeps the spelling the file gave it.
        m_linhas[*linha] = linhaDeChave(chaveDaLinha(m_linhas[*linha])->chave, valor);
        return true;
    }
    m_linhas.insert(trecho->fim, linhaDeChave(chave, valor));
    return true;
}

bool ArquivoIni::apagarChave(QStringView secao, QStringView chave)
{
    const auto trecho = acharSecao(secao);
    const auto linha = trecho ? acharChave(*trecho, chave) : std::nullopt;
    if (!linha)
        return false;
    m_linhas.removeAt(*linha);
    return true;
}

bool ArquivoIni::apagarSecao(QStringView secao)
{
    const auto trecho = acharSecao(secao);
    if (!trecho)
        return false;
    m_linhas.remove(trecho->cabecalho, trecho->fim - trecho->cabecalho);
    return true;
}

QString ArquivoIni::lerPerfil(const QString& caminho, QStringView secao, QStringView chave, const QString& padrao)
{
    ArquivoIni ini(caminho);
    // The state can be ignored: a failed load leaves no lines, so ler() finds nothing and the
    // default is returned. A key present but empty gives the empty text, not the default.
    ini.carregar();
    return ini.ler(secao, chave).value_or(padrao);
}

bool ArquivoIni::gravarPerfil(const QString& caminho, QStringView secao, QStringView chave, QStringView valor)
{
    ArquivoIni ini(caminho);
    const Estado estado = ini.carregar();
    // Ausente goes on, which creates the file. The other two stop here, or the nearly empty
    // document would replace content that could not be read.
    if (estado == Estado::Ilegivel || estado == Estado::Corrompido)
        return false;
    return ini.definir(secao, chave, valor) && ini.salvar();
}
