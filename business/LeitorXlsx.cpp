#include "LeitorXlsx.h"

#include "Data.h"
#include "Erro.h"
#include "PastaDeTrabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <zip.h>

namespace {

// A part larger than this is refused rather than inflated.
constexpr zip_uint64_t MaxParte = zip_uint64_t(256) * 1024 * 1024;

[[noreturn]] void arquivoInvalido(const QString& caminho, const QString& detalhe)
{
    throw Erro(ErroNumero::FormatoDeArquivoInvalido, QStringLiteral("Invalid file format: %1: %2").arg(caminho, detalhe));
}

QString textoDoErroZip(int codigo)
{
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    const QString texto = QString::fromUtf8(zip_error_strerror(&erro));
    zip_error_fini(&erro);
    return texto;
}

// The zip package of the workbook.
class Pacote {
public:
    explicit Pacote(const QString& caminho)
        : m_caminho(caminho)
    {
        int codigo = 0;
        m_zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo);
        if (!m_zip)
            invalido(QStringLiteral("não é uma pasta de trabalho .xlsx (%1)").arg(textoDoErroZip(codigo)));
    }
    ~Pacote() { zip_discard(m_zip); }
    Pacote(const Pacote&) = delete;
    Pacote& operator=(const Pacote&) = delete;

    bool tem(const QString& parte) const { return indice(parte) >= 0; }

    QByteArray ler(const QString& parte) const
    {
        const zip_int64_t i = indice(parte);
        if (i < 0)
            invalido(QStringLiteral("falta a parte %1").arg(parte));
        zip_stat_t info;
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(i), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)
            || info.size > MaxParte)
            invalido(QStringLiteral("parte %1 ilegível ou grande demais").arg(parte));
        QByteArray bytes(static_cast<qsizetype>(info.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t lidos = f ? zip_fread(f, bytes.data(), info.size) : -1;
        if (f)
            zip_fclose(f);
        if (lidos != static_cast<zip_int64_t>(info.size))
            invalido(QStringLiteral("parte %1 danificada").arg(parte));
        return bytes;
    }

    [[noreturn]] void invalido(const QString& detalhe) const { arquivoInvalido(m_caminho, detalhe); }

private:
    zip_int64_t indice(const QString& parte) const
    {
        return zip_name_locate(m_zip, parte.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    QString m_caminho;
    zip_t* m_zip = nullptr;
};

// Characters XML cannot carry are written "_xHHHH_" (and a literal "_x"
// as "_x005F_x").
QString semEscapes(const QString& texto)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString r;
    qsizetype inicio = 0;
    for (auto i = escape.globalMatch(texto); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        r += QStringView(texto).mid(inicio, m.capturedStart() - inicio);
        r += QChar(m.capturedView(1).toUShort(nullptr, 16));
        inicio = m.capturedEnd();
    }
    r += QStringView(texto).mid(inicio);
    return r;
}

// One XML part read element by element; a malformed part is refused with
// its name and line.
class Xml : public QXmlStreamReader {
public:
    Xml(const Pacote& pacote, const QString& parte)
        : QXmlStreamReader(pacote.ler(parte))
        , m_pacote(pacote)
        , m_parte(parte)
    {
    }

    // The next start element anywhere below, false at the end of the part.
    bool proximo()
    {
        while (!atEnd()) {
            if (readNext() == StartElement)
                return true;
        }
        verificar();
        return false;
    }

    void verificar() const
    {
        if (hasError())
            falhar(QStringLiteral("XML inválido (%1, linha %2)").arg(errorString(), QString::number(lineNumber())));
    }

    QString atributo(const char* nome) const { return attributes().value(QLatin1String(nome)).toString(); }
    bool verdadeiro(const char* nome) const
    {
        const QStringView v = attributes().value(QLatin1String(nome));
        return v == u"1" || v == u"true";
    }
    // r:id, whatever prefix the relationships namespace carries.
    QString idRelacao() const
    {
        for (const QXmlStreamAttribute& a : attributes()) {
            if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                return a.value().toString();
        }
        return {};
    }
    // The text of the <t> elements below the current one (a shared or
    // inline string, plain or in runs), phonetic hints left out. Walked
    // without recursion, however deep a damaged file nests.
    QString textoRico()
    {
        QString texto;
        for (int profundidade = 1; profundidade > 0 && !atEnd();) {
            const TokenType token = readNext();
            if (token == EndElement)
                --profundidade;
            else if (token == StartElement && name() == u"t")
                texto += semEscapes(readElementText());
            else if (token == StartElement && name() == u"rPh")
                skipCurrentElement();
            else if (token == StartElement)
                ++profundidade;
        }
        verificar();
        return texto;
    }

    [[noreturn]] void falhar(const QString& detalhe) const { m_pacote.invalido(m_parte + QStringLiteral(": ") + detalhe); }

private:
    const Pacote& m_pacote;
    QString m_parte;
};

struct Relacao {
    QString tipo;
    QString alvo;  // the part's name in the package
};
using Relacoes = QHash<QString, Relacao>;

QString pastaDe(const QString& parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra + 1);
}

// The relationships of a part ("" for the package's own), none when it has
// no relationship part.
Relacoes relacoesDe(const Pacote& pacote, const QString& parte)
{
    const QString nome = pastaDe(parte) + QStringLiteral("_rels/") + parte.mid(pastaDe(parte).size()) + QStringLiteral(".rels");
    Relacoes relacoes;
    if (!pacote.tem(nome))
        return relacoes;
    Xml x(pacote, nome);
    while (x.proximo()) {
        if (x.name() != u"Relationship")
            continue;
        const QString alvo = x.atributo("Target");
        relacoes.insert(x.atributo("Id"),
                        {x.atributo("Type"),
                         alvo.startsWith(u'/') ? alvo.mid(1) : QDir::cleanPath(pastaDe(parte) + alvo)});
    }
    return relacoes;
}

QString parteDoTipo(const Relacoes& relacoes, QStringView tipo, const QString& padrao)
{
    for (const Relacao& r : relacoes) {
        if (r.tipo.endsWith(tipo))
            return r.alvo;
    }
    return padrao;
}

QStringList textosCompartilhados(const Pacote& pacote, const QString& parte)
{
    QStringList textos;
    if (parte.isEmpty() || !pacote.tem(parte))
        return textos;
    Xml x(pacote, parte);
    while (x.proximo()) {
        if (x.name() == u"si")
            textos << x.textoRico();
    }
    return textos;
}

// Whether a number format shows a date or a time: the built-in ones, or a
// format code with a date letter outside quotes, brackets and escapes.
bool formatoDeData(int id, const QString& codigo)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    bool aspas = false;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (c == u'"')
            aspas = !aspas;
        else if (aspas)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            i = std::max(i, codigo.indexOf(u']', i));
        else if (QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// For each cell style, whether its number format is a date.
QVector<bool> estilosDeData(const Pacote& pacote, const QString& parte)
{
    QVector<bool> datas;
    if (parte.isEmpty() || !pacote.tem(parte))
        return datas;
    QHash<int, QString> codigos;
    bool emCellXfs = false;
    Xml x(pacote, parte);
    while (x.proximo()) {
        if (x.name() == u"numFmt") {
            codigos.insert(x.atributo("numFmtId").toInt(), x.atributo("formatCode"));
        } else if (x.name() == u"cellXfs") {
            emCellXfs = true;
        } else if (x.name() == u"cellStyleXfs" || x.name() == u"dxfs") {
            emCellXfs = false;
        } else if (x.name() == u"xf" && emCellXfs) {
            const int id = x.atributo("numFmtId").toInt();
            datas << formatoDeData(id, codigos.value(id));
        }
    }
    return datas;
}

struct DadosDoLivro {
    QStringList textos;
    QVector<bool> datas;
    double diasAntesDoInicio = 0;  // 1462 in a workbook that counts from 1904
};

// Width as the file holds it (characters plus the cell padding) back to the
// characters that were asked for, as Excel shows ColumnWidth.
double larguraEmCaracteres(double larguraNoArquivo)
{
    const double pixels = std::floor(larguraNoArquivo * (larguraNoArquivo < 1 ? 12 : 7) + 0.5);
    const double caracteres = pixels < 12 ? pixels / 12 : (pixels - 5) / 7;
    return std::round(caracteres * 100) / 100;
}

class LeitorPlanilha {
public:
    LeitorPlanilha(Xml& x, const DadosDoLivro& dados, Planilha& planilha)
        : m_x(x)
        , m_dados(dados)
        , m_planilha(planilha)
    {
    }

    void ler()
    {
        while (m_x.proximo()) {
            if (m_x.name() == u"row")
                linha();
            else if (m_x.name() == u"c")
                celula();
            else if (m_x.name() == u"col")
                coluna();
            else if (m_x.name() == u"sheetProtection" && m_x.verdadeiro("sheet"))
                m_planilha.proteger({});
        }
    }

private:
    void linha()
    {
        const QString r = m_x.atributo("r");
        m_linha = r.isEmpty() ? m_linha + 1 : r.toInt();
        m_coluna = 0;
        if (m_linha < 1 || m_linha > Planilha::MaxLinhas)
            m_x.falhar(QStringLiteral("linha \"%1\" fora da planilha").arg(r));
    }

    // A cell without its address follows the one before it in its row.
    Planilha::Posicao posicao()
    {
        const QString r = m_x.atributo("r");
        if (r.isEmpty())
            return {m_linha, m_coluna + 1};
        try {
            return Planilha::posicaoDe(r);
        } catch (const Erro&) {
            m_x.falhar(QStringLiteral("endereço de célula \"%1\"").arg(r));
        }
    }

    void celula()
    {
        const Planilha::Posicao p = posicao();
        if (p.first < 1 || p.second > Planilha::MaxColunas)
            m_x.falhar(QStringLiteral("célula fora da planilha"));
        m_coluna = p.second;
        const QString tipo = m_x.atributo("t");
        const int estilo = m_x.atributo("s").toInt();
        QString valor;
        QString texto;
        QString formula;
        while (m_x.readNextStartElement()) {
            if (m_x.name() == u"v")
                valor = m_x.readElementText();
            else if (m_x.name() == u"f")
                formula = m_x.readElementText();
            else if (m_x.name() == u"is")
                texto = m_x.textoRico();
            else
                m_x.skipCurrentElement();
        }
        m_x.verificar();
        const Variant v = valorDe(tipo, valor, texto, estilo, p);
        // A formula shared from another cell is kept as its result only.
        if (!v.ehEmpty() || !formula.isEmpty())
            m_planilha.definirCelula(p.first, p.second,
                                     {v, formula.isEmpty() ? QString() : QLatin1Char('=') + formula});
    }

    Variant valorDe(const QString& tipo, const QString& valor, const QString& texto, int estilo,
                    Planilha::Posicao p) const
    {
        if (tipo == u"inlineStr")
            return texto;
        if (tipo == u"str" || tipo == u"e")
            return valor;
        if (tipo == u"s") {
            bool ok = false;
            const int i = valor.toInt(&ok);
            if (!ok || i < 0 || i >= m_dados.textos.size())
                falhaNaCelula(p, QStringLiteral("texto compartilhado \"%1\" inexistente").arg(valor));
            return m_dados.textos.at(i);
        }
        if (tipo == u"b") {
            if (valor != u"0" && valor != u"1")
                falhaNaCelula(p, QStringLiteral("\"%1\" onde cabe um booleano").arg(valor));
            return valor == u"1";
        }
        if (tipo == u"d")
            return dataIso(valor, p);
        if (!tipo.isEmpty() && tipo != u"n")
            falhaNaCelula(p, QStringLiteral("tipo de célula \"%1\"").arg(tipo));
        return numero(valor, estilo, p);
    }

    Variant numero(const QString& valor, int estilo, Planilha::Posicao p) const
    {
        if (valor.isEmpty())
            return {};
        bool ok = false;
        const double d = valor.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            falhaNaCelula(p, QStringLiteral("\"%1\" onde cabe um número").arg(valor));
        if (estilo >= 0 && estilo < m_dados.datas.size() && m_dados.datas.at(estilo))
            return Data::deDias(d + m_dados.diasAntesDoInicio);
        return d;
    }

    Variant dataIso(const QString& valor, Planilha::Posicao p) const
    {
        QDateTime d = Data::deTexto(valor, u"yyyy-MM-dd", u"THH:mm:ss");
        if (!d.isValid())
            d = Data::deTexto(valor, u"yyyy-MM-dd");
        if (!d.isValid())
            falhaNaCelula(p, QStringLiteral("\"%1\" onde cabe uma data").arg(valor));
        return d;
    }

    void coluna()
    {
        const bool oculta = m_x.verdadeiro("hidden");
        if (!oculta && !m_x.verdadeiro("customWidth"))
            return;
        const int de = m_x.atributo("min").toInt();
        const int ate = m_x.atributo("max").toInt();
        if (de < 1 || ate < de || ate > Planilha::MaxColunas)
            m_x.falhar(QStringLiteral("colunas %1 a %2").arg(de).arg(ate));
        const double largura = oculta ? 0 : larguraEmCaracteres(m_x.atributo("width").toDouble());
        for (int c = de; c <= ate; ++c)
            m_planilha.definirLarguraColuna(c, std::clamp(largura, 0.0, 255.0));
    }

    [[noreturn]] void falhaNaCelula(Planilha::Posicao p, const QString& detalhe) const
    {
        m_x.falhar(QStringLiteral("célula da linha %1, coluna %2: %3").arg(p.first).arg(p.second).arg(detalhe));
    }

    Xml& m_x;
    const DadosDoLivro& m_dados;
    Planilha& m_planilha;
    int m_linha = 0;
    int m_coluna = 0;
};

struct Folha {
    QString nome;
    QString id;
};

struct Livro {
    std::vector<Folha> folhas;
    int ativa = 0;  // from 0, as the file counts
    bool desde1904 = false;
};

Livro livroDe(const Pacote& pacote, const QString& parte)
{
    Livro livro;
    Xml x(pacote, parte);
    while (x.proximo()) {
        if (x.name() == u"sheet")
            livro.folhas.push_back({x.atributo("name"), x.idRelacao()});
        else if (x.name() == u"workbookView")
            livro.ativa = x.atributo("activeTab").toInt();
        else if (x.name() == u"workbookPr")
            livro.desde1904 = x.verdadeiro("date1904");
    }
    return livro;
}

bool nomeRepetido(const std::vector<Planilha>& planilhas, const QString& nome)
{
    return std::any_of(planilhas.begin(), planilhas.end(),
                       [&](const Planilha& p) { return p.nome().compare(nome, Qt::CaseInsensitive) == 0; });
}

}  // namespace

namespace LeitorXlsx {

PastaDeTrabalho ler(const QString& caminho)
{
    if (!QFileInfo(caminho).isFile())
        throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: ") + caminho);
    const Pacote pacote(caminho);
    const QString parteLivro = parteDoTipo(relacoesDe(pacote, {}), u"/officeDocument", QStringLiteral("xl/workbook.xml"));
    const Relacoes relacoes = relacoesDe(pacote, parteLivro);
    const Livro livro = livroDe(pacote, parteLivro);
    const DadosDoLivro dados{textosCompartilhados(pacote, parteDoTipo(relacoes, u"/sharedStrings", {})),
                        estilosDeData(pacote, parteDoTipo(relacoes, u"/styles", {})), livro.desde1904 ? 1462.0 : 0.0};
    std::vector<Planilha> planilhas;
    int ativa = 1;
    for (int i = 0; i < static_cast<int>(livro.folhas.size()); ++i) {
        const Folha& f = livro.folhas[i];
        const auto r = relacoes.constFind(f.id);
        if (r == relacoes.cend())
            pacote.invalido(QStringLiteral("planilha \"%1\" sem parte").arg(f.nome));
        if (!r->tipo.endsWith(u"/worksheet"))
            continue;  // chart sheets are no worksheets
        if (f.nome.isEmpty() || nomeRepetido(planilhas, f.nome))
            pacote.invalido(QStringLiteral("nome de planilha \"%1\" vazio ou repetido").arg(f.nome));
        if (i == livro.ativa)
            ativa = static_cast<int>(planilhas.size()) + 1;
        planilhas.emplace_back(f.nome);
        Xml x(pacote, r->alvo);
        LeitorPlanilha(x, dados, planilhas.back()).ler();
    }
    if (planilhas.empty())
        pacote.invalido(QStringLiteral("nenhuma planilha"));
    return PastaDeTrabalho(std::move(planilhas), ativa);
}

}  // namespace LeitorXlsx
