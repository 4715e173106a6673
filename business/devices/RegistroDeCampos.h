#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The fields of one exchange with an outside card program, one text per
// field code (sub-code 000). A class names its codes in ascending order;
// every value starts empty and is kept exactly as given.
class RegistroDeCampos {
public:
    struct Campo {
        int codigo;
        const char* nome;   // the property's name, "C009_StatusTransacao"
    };

    virtual ~RegistroDeCampos() = default;

    // Every field back to the empty text; true.
    bool Reset();
    // Each line whose first ten characters are a field's prefix
    // ("009-000 = ") sets that field to the rest of the line, unchanged; the
    // last line of a field wins and fields no line carries keep their value.
    bool TiraDadosColecaoDeLinhas(const QStringList& Co_Linhas);

    QString valor(int codigo) const;
    void definir(int codigo, const QString& valor);
    // By property name; raises 438 for a name the record does not have.
    QString propriedade(const QString& nome) const;
    void definirPropriedade(const QString& nome, const QString& valor);

    // "009-000 = "
    static QString prefixo(int codigo);

protected:
    RegistroDeCampos(const char* classe, std::vector<Campo> campos);

private:
    int indice(int codigo) const;
    int indicePorNome(const QString& nome) const;

    const char* m_classe;
    std::vector<Campo> m_campos;
    std::vector<QString> m_valores;
};

// A getter and a setter of one field, named as the property.
#define REGISTRO_CAMPO(Nome, codigo) \
    QString Nome() const { return valor(codigo); } \
    void set##Nome(const QString& v) { definir(codigo, v); }
