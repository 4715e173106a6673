#include "EstadoECF.h"
#include "Data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <limits>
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
    template <Registro T> void operator()(const char* nome, std::optional<T>& registro)
    {
        if (registro)
            objeto[QLatin1String(nome)] = escrever(*registro);
    }
    template <Registro T> static QJsonObject escrever(T& registro)
    {
        Escritor e;
        registro.visitar(e);
        return e.objeto;
    }
};

// Integers travel as JSON numbers; one with a fraction or beyond int is no
// integer of the state.
std::optional<int> inteiro(const QJsonValue& v)
{
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::trunc(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

// Reads each visited field from a JSON object. Every field the writer writes
// must be there with the kind it writes: the first one missing or of another
// kind stops the reading, noted in defeito with its place
// ("dia.aliquotas[1].total"), so a damaged file is never taken for a printer.
struct Leitor {
    const QJsonObject& objeto;
    QString lugar;
    QString& defeito;

    // The member when it is there with the type; else the defect is noted.
    std::optional<QJsonValue> membro(const char* nome, QJsonValue::Type tipo, const char* descricao)
    {
        if (!defeito.isEmpty())
            return std::nullopt;
        const auto it = objeto.constFind(QLatin1String(nome));
        if (it == objeto.constEnd()) {
            defeito = QStringLiteral("falta o membro %1").arg(lugar + QLatin1String(nome));
            return std::nullopt;
        }
        if (it->type() != tipo) {
            recusar(nome, descricao);
            return std::nullopt;
        }
        return *it;
    }
    void recusar(const char* nome, const char* descricao)
    {
        defeito = QStringLiteral("o membro %1 não é %2")
                      .arg(lugar + QLatin1String(nome), QString::fromUtf8(descricao));
    }

    void operator()(const char* nome, int& v)
    {
        if (const auto j = membro(nome, QJsonValue::Double, "um número inteiro")) {
            if (const auto i = inteiro(*j))
                v = *i;
            else
                recusar(nome, "um número inteiro");
        }
    }
    void operator()(const char* nome, qint64& v)
    {
        if (const auto j = membro(nome, QJsonValue::String, "um número inteiro em texto")) {
            bool ok = false;
            v = j->toString().toLongLong(&ok);
            if (!ok)
                recusar(nome, "um número inteiro em texto");
        }
    }
    void operator()(const char* nome, bool& v)
    {
        if (const auto j = membro(nome, QJsonValue::Bool, "verdadeiro ou falso"))
            v = j->toBool();
    }
    void operator()(const char* nome, QString& v)
    {
        if (const auto j = membro(nome, QJsonValue::String, "um texto"))
            v = j->toString();
    }
    // Dates and moments: an empty text is none.
    template <class T> void momento(const char* nome, T& v, const std::function<T(const QString&)>& ler)
    {
        if (const auto j = membro(nome, QJsonValue::String, "uma data em texto")) {
            const QString texto = j->toString();
            v = texto.isEmpty() ? T() : ler(texto);
            if (!texto.isEmpty() && !v.isValid())
                recusar(nome, "uma data válida");
        }
    }
    void operator()(const char* nome, QDate& v)
    {
        momento<QDate>(nome, v, [](const QString& t) { return QDate::fromString(t, Qt::ISODate); });
    }
    void operator()(const char* nome, QDateTime& v)
    {
        momento<QDateTime>(nome, v, [](const QString& t) { return Data::deTexto(t, FormatoDia, FormatoHora); });
    }
    void operator()(const char* nome, QHash<QString, QList<int>>& v)
    {
        const auto j = membro(nome, QJsonValue::Object, "um objeto de listas de números inteiros");
        if (!j)
            return;
        v.clear();
        const QJsonObject o = j->toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            QList<int> codigos;
            for (const QJsonValue c : it.value().toArray())
                if (const auto i = inteiro(c))
                    codigos.append(*i);
            if (!it.value().isArray() || codigos.size() != it.value().toArray().size())
                return recusar(nome, "um objeto de listas de números inteiros");
            v.insert(it.key(), codigos);
        }
    }
    void operator()(const char* nome, QHash<QString, QByteArray>& v)
    {
        const auto j = membro(nome, QJsonValue::Object, "um objeto de textos hexadecimais");
        if (!j)
            return;
        v.clear();
        const QJsonObject o = j->toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QByteArray hexa = it.value().toString().toLatin1();
            const QByteArray bytes = QByteArray::fromHex(hexa);
            if (!it.value().isString() || bytes.toHex() != hexa.toLower())
                return recusar(nome, "um objeto de textos hexadecimais");
            v.insert(it.key(), bytes);
        }
    }
    template <Registro T> void operator()(const char* nome, T& registro)
    {
        if (const auto j = membro(nome, QJsonValue::Object, "um objeto"))
            ler(j->toObject(), lugar + QLatin1String(nome) + u'.', defeito, registro);
    }
    // A record the writer leaves out when there is none: its absence is no
    // defect, so files written before it was kept still load.
    template <Registro T> void operator()(const char* nome, std::optional<T>& registro)
    {
        registro.reset();
        if (!defeito.isEmpty() || !objeto.contains(QLatin1String(nome)))
            return;
        T lido;
        (*this)(nome, lido);
        if (defeito.isEmpty())
            registro = std::move(lido);
    }
    template <Registro T> void operator()(const char* nome, std::vector<T>& lista)
    {
        const auto j = membro(nome, QJsonValue::Array, "uma lista");
        if (!j)
            return;
        lista.clear();
        const QJsonArray itens = j->toArray();
        for (qsizetype i = 0; i < itens.size() && defeito.isEmpty(); ++i) {
            const QString lugarDoItem = lugar + QLatin1String(nome) + QStringLiteral("[%1]").arg(i);
            if (!itens[i].isObject()) {
                defeito = QStringLiteral("o membro %1 não é um objeto").arg(lugarDoItem);
                return;
            }
            T registro;
            ler(itens[i].toObject(), lugarDoItem + u'.', defeito, registro);
            lista.push_back(std::move(registro));
        }
    }
    template <Registro T> static void ler(const QJsonObject& o, const QString& lugar, QString& defeito, T& registro)
    {
        Leitor l{o, lugar, defeito};
        registro.visitar(l);
    }
};

// Appends each visited field to a byte string, names left out: far cheaper
// than the JSON, for telling whether a call changed the state.
struct Compactador {
    QByteArray bytes;
    template <class N> void somar(const N& n) { bytes.append(reinterpret_cast<const char*>(&n), sizeof n); }
    void somar(const QString& s)
    {
        somar(s.size());
        bytes.append(reinterpret_cast<const char*>(s.constData()), s.size() * qsizetype(sizeof(QChar)));
    }
    void operator()(const char*, int v) { somar(v); }
    void operator()(const char*, qint64 v) { somar(v); }
    void operator()(const char*, bool v) { somar(v); }
    void operator()(const char*, const QString& v) { somar(v); }
    void operator()(const char*, const QDate& v) { somar(v.toJulianDay()); }
    // The wall-clock day and time, as the file keeps them, without the text.
    void operator()(const char*, const QDateTime& v)
    {
        somar(v.date().toJulianDay());
        somar(v.time().msecsSinceStartOfDay());
    }
    void operator()(const char*, const QHash<QString, QList<int>>& v)
    {
        somar(v.size());
        for (auto it = v.begin(); it != v.end(); ++it) {
            somar(it.key());
            somar(it.value().size());
            for (int c : it.value())
                somar(c);
        }
    }
    void operator()(const char*, const QHash<QString, QByteArray>& v)
    {
        somar(v.size());
        for (auto it = v.begin(); it != v.end(); ++it) {
            somar(it.key());
            somar(it.value().size());
            bytes.append(it.value());
        }
    }
    template <Registro T> void operator()(const char*, T& registro) { registro.visitar(*this); }
    template <Registro T> void operator()(const char* nome, std::optional<T>& registro)
    {
        somar(registro.has_value());
        if (registro)
            (*this)(nome, *registro);
    }
    template <Registro T> void operator()(const char*, std::vector<T>& lista)
    {
        somar(lista.size());
        for (T& registro : lista)
            registro.visitar(*this);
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

PorImpostoECF TotaisDiaECF::separar(qint64 total, qint64 ParteISSECF::*parte) const
{
    const qint64 doIss = iss ? (*iss).*parte : 0;
    return {total - doIss, doIss};
}

void TotaisDiaECF::somar(qint64& total, qint64 ParteISSECF::*parte, const PorImpostoECF& v)
{
    total += v.total();
    if (!iss)
        iss.emplace();
    (*iss).*parte += v.iss;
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

QByteArray EstadoECF::compacto() const
{
    EstadoECF copia = *this;
    Compactador c;
    copia.visitar(c);
    return c.bytes;
}

QByteArray EstadoECF::paraJson() const
{
    EstadoECF copia = *this;
    return QJsonDocument(Escritor::escrever(copia)).toJson(QJsonDocument::Indented);
}

std::optional<EstadoECF> EstadoECF::deJson(const QByteArray& texto, QString& defeito)
{
    if (texto.trimmed().isEmpty()) {
        defeito = QStringLiteral("o arquivo está vazio");
        return std::nullopt;
    }
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError) {
        defeito = QStringLiteral("JSON inválido na posição %1: %2").arg(erro.offset).arg(erro.errorString());
        return std::nullopt;
    }
    if (!documento.isObject()) {
        defeito = QStringLiteral("o texto não é um objeto JSON");
        return std::nullopt;
    }
    EstadoECF e;
    defeito.clear();
    Leitor::ler(documento.object(), {}, defeito, e);
    if (!defeito.isEmpty())
        return std::nullopt;
    return e;
}
