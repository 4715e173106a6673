#pragma once

#include "ErrosMelvane.h"

#include <QObject>
#include <QString>
#include <type_traits>

class BOSistema;

// What every business-object collection shares apart from its item type
// (moc takes no templates): the system object, the progress text with its
// event, and the family's error handler under the collection's class name.
class BOColecaoBase : public QObject {
    Q_OBJECT
public:
    BOSistema* ObBOSistema() const { return m_sistema; }
    const QString& De_Andamento() const { return m_andamento; }

signals:
    void MudouAndamento(const QString& De_Andamento);

protected:
    explicit BOColecaoBase(const char* classe) : m_classe(classe) {}

    void guardarSistema(BOSistema* sistema) { m_sistema = sistema; }
    // Announced only when the text changes.
    void setAndamento(const QString& texto);

    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegerMembroBO(m_sistema, m_classe, membro, std::forward<F>(corpo));
    }
    // A member's body between its progress text and the cleared one.
    template <class F> auto comAndamento(const char* membro, const QString& texto, F&& corpo) -> decltype(corpo())
    {
        return protegido(membro, [&] {
            setAndamento(texto);
            if constexpr (std::is_void_v<decltype(corpo())>) {
                corpo();
                setAndamento({});
            } else {
                auto resultado = corpo();
                setAndamento({});
                return resultado;
            }
        });
    }

private:
    const char* m_classe;
    BOSistema* m_sistema = nullptr;
    QString m_andamento;
};
