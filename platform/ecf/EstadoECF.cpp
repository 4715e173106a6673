#include "EstadoECF.h"
#include "Data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <numeric>

namespace {

template <class T>
concept Registro = requires(T& t, int& v) { t.visitar(v); };

const QString FormatoDia = QStringLiteral("yyyy-MM-dd");
const QString FormatoHora = QStringLiteral(" HH:mm:ss");

// Writes each visited field into a JSON object.
struct Escritor {
    QJsonObject objeto;

    void operator()(const char* nome, int v) { objeto[QLatin1String(nome)] = v; }
    void operator()(const char* nome, qint64 v) { objeto[QLatin1String(nome)] = QString::number(v); }
    void operator()(const char* nome, bool v) { objeto[QLatin1String(nome)] = v; }
    void operator()(const char* nome, const QString& v) { objeto[QLatin1String(nome)] = v; }
    void operator()(const char* nome, const QDate& v) { objeto[QLatin1String(nome)] = v.toString(Qt::ISODate); }
    void operator()(const char* nome, const QDateTime& v) { objeto[QLatin1String(nome)] = v.toString(FormatoDia + FormatoHora); }
    void operator()(const char* nome, const QHash<QString, QList<int>>& v)
    {
        QJsonObject o;
        for (auto it = v.begin(); it != v.end(); ++it) {
            QJsonArray codigos;
            for (int c : it.value())
                codigos.append(c);
            o[it.key()] = codigos;
        }
        objeto[QLatin1String(nome)] = o;
    }
    void operator()(const char* nome, const QHash<QString, QByteArray>& v)
    {
        QJsonObject o;
        for (auto it = v.begin(); it != v.end(); ++it)
            o[it.key()] = QString::fromLatin1(it.value().toHex());
        objeto[QLatin1String(nome)] = o;
    }
    template <Registro T> void operator()(const char* nome, T& registro)
    {
        objeto[QLatin1String(nome)] = escrever(registro);
    }
    template <Registro T> void operator()(const char* nome, std::vector<T>& lista)
    {
        QJsonArray a;
        for (T& registro : lista)
            a.append(escrever(registro));
        objeto[QLatin1String(nome)] = a;
    }
    template <Registro T> static QJsonObject escrever(T& registro)
    {
        Escritor e;
        registro.visitar(e);
        return e.objeto;
    }
};

// Reads each visited field that the JSON object holds; others stay.
struct Leitor {
    const QJsonObject& objeto;

    QJsonValue valor(const char* nome) const { return objeto.value(QLatin1String(nome)); }

    void operator()(const char* nome, int& v) { if (valor(nome).isDouble()) v = valor(nome).toInt(); }
    void operator()(const char* nome, qint64& v) { if (valor(nome).isString()) v = valor(nome).toString().toLongLong(); }
    void operator()(const char* nome, bool& v) { if (valor(nome).isBool()) v = valor(nome).toBool(); }
    void operator()(const char* nome, QString& v) { if (valor(nome).isString()) v = valor(nome).toString(); }
    void operator()(const char* nome, QDate& v)
    {
        if (valor(nome).isString())
            v = QDate::fromString(valor(nome).toString(), Qt::ISODate);
    }
    void operator()(const char* nome, QDateTime& v)
    {
        if (valor(nome).isString())
            v = Data::deTexto(valor(nome).toString(), FormatoDia, FormatoHora);
    }
    void operator()(const char* nome, QHash<QString, QList<int>>& v)
    {
        const QJsonObject o = valor(nome).toObject();
        v.clear();
        for (auto it = o.begin(); it != o.end(); ++it) {
            QList<int> codigos;
            for (const QJsonValue c : it.value().toArray())
                codigos.append(c.toInt());
            v.insert(it.key(), codigos);
        }
    }
    void operator()(const char* nome, QHash<QString, QByteArray>& v)
    {
        const QJsonObject o = valor(nome).toObject();
        v.clear();
        for (auto it = o.begin(); it != o.end(); ++it)
            v.insert(it.key(), QByteArray::fromHex(it.value().toString().toLatin1()));
    }
    template <Registro T> void operator()(const char* nome, T& registro)
    {
        if (valor(nome).isObject())
            ler(valor(nome).toObject(), registro);
    }
    template <Registro T> void operator()(const char* nome, std::vector<T>& lista)
    {
        if (!valor(nome).isArray())
            return;
        lista.clear();
        for (const QJsonValue item : valor(nome).toArray()) {
            T registro;
            ler(item.toObject(), registro);
            lista.push_back(std::move(registro));
        }
    }
    template <Registro T> static void ler(const QJsonObject& o, T& registro)
    {
        Leitor l{o};
        registro.visitar(l);
    }
};

}  // namespace

bool FalhasECF::vazia() const
{
    return codigos.isEmpty() && respostas.isEmpty() && !statusPendente
        && papel == static_cast<int>(EstadoPapelECF::Suficiente) && !desligada && !portaIndisponivel
        && !bibliotecaAusente;
}

qint64 CupomECF::bruto() const
{
    return std::accumulate(itens.begin(), itens.end(), qint64(0),
                           [](qint64 s, const ItemCupomECF& i) { return i.cancelado ? s : s + i.valor; });
}

qint64 CupomECF::liquido() const
{
    return bruto() + ajuste;
}

qint64 CupomECF::pago() const
{
    return std::accumulate(pagamentos.begin(), pagamentos.end(), qint64(0),
                           [](qint64 s, const PagamentoECF& p) { return s + p.valor; });
}

qint64 CupomECF::pagoNaForma(const QString& forma) const
{
    qint64 total = 0;
    for (const PagamentoECF& p : pagamentos)
        if (p.forma.compare(forma, Qt::CaseInsensitive) == 0)
            total += p.valor;
    return total;
}

bool EstadoECF::cupomAberto() const
{
    return documentoAberto() == DocumentoECF::Cupom;
}

EstadoECF EstadoECF::deFabrica()
{
    EstadoECF e;
    const struct { const char* valor; bool iss; } aliquotas[] = {
        {"1700", false}, {"1200", false}, {"0700", false}, {"2500", false}, {"1800", false}, {"0500", true}};
    for (const auto& a : aliquotas)
        e.dia.aliquotas.push_back({QString::fromLatin1(a.valor), a.iss, 0});
    for (const char* forma : {"Dinheiro", "Cheque", "Cartao", "Cartao Credito", "Cartao Debito", "TEF",
                              "Ticket", "A CRÉDITO"})
        e.formas.push_back({QString::fromUtf8(forma), 0});
    for (const char* nome : {"SANGRIA", "SUPRIMENTO"})
        e.naoFiscais.push_back({QString::fromLatin1(nome), 0});
    return e;
}

QByteArray EstadoECF::paraJson() const
{
    EstadoECF copia = *this;
    return QJsonDocument(Escritor::escrever(copia)).toJson(QJsonDocument::Indented);
}

std::optional<EstadoECF> EstadoECF::deJson(const QByteArray& texto)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    EstadoECF e = deFabrica();
    Leitor::ler(documento.object(), e);
    return e;
}
