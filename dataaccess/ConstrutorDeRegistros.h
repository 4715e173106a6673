#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Currency;
class LinhaDeRegistro;
class QDateTime;
class VOSistema;
namespace db {
class Recordset;
}

// The frame every record builder of the state fiscal files runs in: the
// system record, the query bracket, the error path and the writing of lines.
// Its two families of builders derive from it virtually, so that the one
// object callers hold has one system record.
class ConstrutorDeRegistros {
public:
    // Copied, never moved: a move through both families would move the one
    // base twice.
    ConstrutorDeRegistros() = default;
    ConstrutorDeRegistros(const ConstrutorDeRegistros&) = default;
    ConstrutorDeRegistros& operator=(const ConstrutorDeRegistros&) = default;

    VOSistema& ObVOSistema() const;
    // Set before any builder runs; not owned.
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // Errors, refusals and connection labels name the builders by the class
    // the callers know them by.
    static constexpr const char* Classe = "DALExportacaoFiscoEstadual";

protected:
    // Unchecked, for an error bracket of its own.
    VOSistema* sistema() const { return m_sistema; }

    // The lines of one builder: each joined to the text by CR LF, none
    // after the last, and counted as it is written.
    class Linhas {
    public:
        Linhas(QString& texto, int32_t& contagem) : m_texto(texto), m_contagem(contagem) {}
        // Joined, then counted, so a count that overflows still leaves the
        // line written as the frame's order has it.
        void escrever(const LinhaDeRegistro& linha);
        // For a record counted otherwise than by its lines.
        void juntar(const LinhaDeRegistro& linha);
        void contar();

    private:
        QString& m_texto;
        int32_t& m_contagem;
    };

    // Where a builder's lines go: after the caller's text, or in its place
    // once the last is built, so that a refusal midway keeps the text.
    enum class Escrita { Acrescentar, Substituir };
    using PorLinha = std::function<void(const db::Recordset&, Linhas&)>;

    // A builder: inside the member's error bracket, its query (the text, or
    // the record set where the query needs more than its text), then
    // `campos` for each row, writing that row's lines.
    bool gerar(const char* membro, QString& Ds_Resultado, int32_t& contagem, Escrita escrita,
               const std::function<QString()>& consulta, const PorLinha& campos);
    bool gerar(const char* membro, QString& Ds_Resultado, int32_t& contagem, Escrita escrita,
               const std::function<db::Recordset()>& consulta, const PorLinha& campos);
    // A builder without a query, inside the member's error bracket.
    bool construir(const char* membro, const std::function<void()>& corpo);
    // The query inside its own bracket, labelled as the member.
    db::Recordset consultar(const char* membro, const QString& sql);

    QString empresaUsuaria() const;
    // The company key the system record keeps beside its company record.
    QString empresaDoSistema() const;

private:
    VOSistema* m_sistema = nullptr;
    // The query in hand, written anew by each builder.
    QString m_sql;
};

// The columns as the layouts write them.
namespace campoDoRegistro {
// A column the layout writes as a number: Null as 0, so the field keeps its
// width.
int64_t inteiro(const db::Recordset& rs, const char* campo);
bool verdadeiro(const db::Recordset& rs, const char* campo);
Currency dinheiro(const db::Recordset& rs, const char* campo);
// A stored number as it is, Null as 0, where the record takes it unrounded.
double numero(const db::Recordset& rs, const char* campo);
QString textoDe(const db::Recordset& rs, const char* campo);
// A Null date as the empty date 30/12/1899.
QDateTime dataDe(const db::Recordset& rs, const char* campo);
// A key column: a Null cannot be converted.
QString obrigatorio(const db::Recordset& rs, const char* campo);
// A period of whole days: its first day from midnight, its last to its last
// second, whatever time of day the caller's values carry.
QString entre(const QString& coluna, const QDateTime& inicio, const QDateTime& fim);
}  // namespace campoDoRegistro
